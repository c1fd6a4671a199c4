// capability_lines.cpp: the capability list's lines, one per printing capability, the barcode lines and the company line.
#include "plugin/capability_lines.h"

namespace tarvelo::plugin {
namespace {

QString able(bool can)
{
    return can ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可");
}

// The pointer to member lets one loop read a different field of the report for each caption.
struct Printing {
    const char16_t* caption;
    int32_t PlgInfo::*field;
};
// The order here is the order of the lines in the list.
constexpr Printing kPrinting[] = {
    {u"日付の印字 ", &PlgInfo::CanDate},
    {u"時刻の印字 ", &PlgInfo::CanTime},
    {u"系統番号の印字 ", &PlgInfo::CanRoute},
    {u"停名の印字 ", &PlgInfo::CanStop},
    {u"バーコード印字 ", &PlgInfo::CanBarcode},
};

} // namespace

QStringList CapabilityLines(const PlgInfo& info)
{
    QStringList lines;
    for (const Printing& p : kPrinting)
        lines << QString::fromUtf16(p.caption) + able(info.*p.field == 1);
    // These four lines come on top of the five above and the company line below: 5 + 4 + 1 = 10. A
    // BarcodeMode other than 1 is shown as the second scheme.
    if (info.CanBarcode == 1) {
        lines << QStringLiteral("バーコード本数 ---> %1").arg(info.BarcodeCount)
              << QStringLiteral("バーコード系統方式 ")
                     + (info.BarcodeMode == 1 ? QStringLiteral("---> 連番式") : QStringLiteral("---> 系統番号＋往復フラグ"))
              << QStringLiteral("設定可能な系統範囲 ---> 1 ～ %1").arg(info.MaxRoute)
              << QStringLiteral("停留所認識範囲 ---> %1 ～ %2").arg(info.StopFrom).arg(info.StopTo);
    }
    // Here 1 or more counts, the same test that decides whether the plug-in page fills the company
    // list.
    lines << QStringLiteral("社名切り替え:") + able(info.CorpSwitch >= 1);
    return lines;
}

} // namespace tarvelo::plugin
