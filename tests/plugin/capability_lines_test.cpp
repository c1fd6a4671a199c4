// capability_lines_test.cpp: the capability list's lines for plug-ins with and without barcodes and with odd capability values.
#include "plugin/capability_lines.h"

#include "board/qstring_printer.h"

#include <gtest/gtest.h>

namespace tarvelo::plugin {
namespace {

// Turns PlgInfo values into the lines shown to the user and compares the whole list, so order and
// number of lines count as well as wording. The barcode value decides the length: 1 gives ten
// lines, anything else six.
TEST(CapabilityLines, ListWhatThePlugInReports)
{
    const struct {
        const char* what;
        // Filled by position, so a field added or moved in PlgInfo shifts every value here. In the
        // second case 2, 999, 1, 1, 300 become two barcodes, sequential numbering, routes 1 to 999
        // and stops 1 to 300; the lower route limit of 1 is not among the values.
        PlgInfo info;
        QStringList lines;
    } cases[] = {
        {"no barcodes: six lines; only 1 counts as printing, any value from 1 as a company choice",
         {0, 200, 110, 2, 1, 0, 1, 0, 0, 0, 0, 0, 0, 2},
         {"日付の印字 ---> 不可", "時刻の印字 ---> 可能", "系統番号の印字 ---> 不可", "停名の印字 ---> 可能",
          "バーコード印字 ---> 不可", "社名切り替え:---> 可能"}},
        {"barcodes numbered in sequence: ten lines",
         {0, 230, 115, 1, 1, 1, 1, 1, 2, 999, 1, 1, 300, 0},
         {"日付の印字 ---> 可能", "時刻の印字 ---> 可能", "系統番号の印字 ---> 可能", "停名の印字 ---> 可能",
          "バーコード印字 ---> 可能", "バーコード本数 ---> 2", "バーコード系統方式 ---> 連番式",
          "設定可能な系統範囲 ---> 1 ～ 999", "停留所認識範囲 ---> 1 ～ 300", "社名切り替え:---> 不可"}},
        {"barcodes by route and direction flag",
         {0, 230, 115, 0, 0, 1, 0, 1, 12, 99999, 2, 0, 9999, 1},
         {"日付の印字 ---> 不可", "時刻の印字 ---> 不可", "系統番号の印字 ---> 可能", "停名の印字 ---> 不可",
          "バーコード印字 ---> 可能", "バーコード本数 ---> 12", "バーコード系統方式 ---> 系統番号＋往復フラグ",
          "設定可能な系統範囲 ---> 1 ～ 99999", "停留所認識範囲 ---> 0 ～ 9999", "社名切り替え:---> 可能"}},
        {"a barcode value other than 1 lists no barcode lines",
         {0, 230, 115, 1, 1, 1, 1, 2, 1, 999, 1, 1, 300, -1},
         {"日付の印字 ---> 可能", "時刻の印字 ---> 可能", "系統番号の印字 ---> 可能", "停名の印字 ---> 可能",
          "バーコード印字 ---> 不可", "社名切り替え:---> 不可"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapabilityLines(c.info), c.lines) << c.what;
}

} // namespace
} // namespace tarvelo::plugin
