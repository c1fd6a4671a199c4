// data_io_test.cpp: loading fare data files into DataIo, every refusal and what a refusal leaves behind.
#include "fare/data_io.h"

#include "common/bounded_child.h"
#include "common/recording_sink.h"
#include "common/hostile_stand_ins.h"
#include "fare_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <string_view>

namespace tarvelo {
namespace {

using test::fareFile;
using test::fareRecord;
using test::withCount;
using test::writeFile;

const QString kSectionText
    = QString::fromUtf8("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");
const QString kZeroText = QString::fromUtf8("指定した系統はデータの数が0(未登録)の可能性があります...");
const QString kIndexText = QString::fromUtf8("インデックスが有効範囲にありません。");
const QString kNotRegularText = QStringLiteral("Not a regular file (a pipe, a device or a socket)");

void expectPlainBox(const Message& m, const QString& text)
{
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.title, QStringLiteral("TarveloDaz4"));
    EXPECT_EQ(m.icon, MessageIcon::None);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
}

struct LoadCase {
    const char* what;
    QByteArray bytes;
    int section;
    QString refusal; // empty: the file loads
    int rows;        // RowCount after a successful load
};

class LoadFareFileTest : public ::testing::TestWithParam<LoadCase> {};

// Each case runs over a route already in use (4 stops, stepped to its third), which a refusal must keep.
TEST_P(LoadFareFileTest, LoadsOrRefusesAndKeepsThePreviousRoute)
{
    const LoadCase& c = GetParam();
    QTemporaryDir dir;
    DataIo io;
    RecordingSink sink;
    ASSERT_TRUE(io.LoadFareFile(writeFile(dir, "4.hy3", fareFile(4)), 1));
    io.StopIndex = 2;

    const bool loaded = io.LoadFareFile(writeFile(dir, "7.hy3", c.bytes), c.section);

    if (c.refusal.isEmpty()) {
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(io.RowCount, c.rows);
        EXPECT_EQ(io.StopIndex, c.section - 1);
        EXPECT_EQ(io.fareTable()[c.rows].Name, "S" + QString::number(c.rows));
        EXPECT_TRUE(io.fareTable()[c.rows + 1].Name.isEmpty());
        for (int row : {1, c.rows}) {
            EXPECT_EQ(io.fareTable()[row].Values[1], 100 * row + 1);
            EXPECT_EQ(io.fareTable()[row].Values[150], 100 * row + 150);
        }
        EXPECT_EQ(io.fareTable()[c.rows + 1].Values[1], 0);
        return;
    }
    EXPECT_FALSE(loaded);
    ASSERT_EQ(sink.messages.size(), 1u);
    expectPlainBox(sink.messages[0], c.refusal);
    EXPECT_EQ(io.RowCount, 4);
    EXPECT_EQ(io.StopIndex, 2);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(io.fareTable()[row].Name, "S" + QString::number(row));
        EXPECT_EQ(io.fareTable()[row].Values[150], 100 * row + 150);
    }
    EXPECT_TRUE(io.fareTable()[5].Name.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, LoadFareFileTest,
    ::testing::Values(
        LoadCase{"two stops from the first", fareFile(2), 1, {}, 2},
        LoadCase{"two stops from the last", fareFile(2), 2, kSectionText, 0},
        LoadCase{"longest route from section 300", fareFile(301), 300, {}, 301},
        LoadCase{"longest route from section 301", fareFile(301), 301, kSectionText, 0},
        LoadCase{"a shorter route over a longer one", fareFile(3), 2, {}, 3},
        LoadCase{"bytes after the last record", fareFile(3) + QByteArray(500, '\x7F'), 1, {}, 3},
        LoadCase{"more bytes after the records than in them", fareFile(3) + QByteArray(5000, '\x7F'), 1, {}, 3},
        LoadCase{"no records", withCount(fareFile(0), 0), 1, kZeroText, 0},
        LoadCase{"empty file", QByteArray(), 1, kZeroText, 0},
        LoadCase{"negative count", withCount(fareFile(3), -5), 1, kSectionText, 0},
        LoadCase{"more records than rows", fareFile(302), 1, kIndexText, 0},
        LoadCase{"huge count in a tiny file", withCount(fareFile(2), 32767), 1, kIndexText, 0},
        LoadCase{"cut inside the last record",
            fareFile(3).chopped(10), 1,
            QString::fromUtf8("運賃データが途中で切れています...\r\n  3件目のデータが不完全です."), 0},
        LoadCase{"cut inside a name length",
            withCount(fareFile(2), 3) + "\x01", 1,
            QString::fromUtf8("運賃データが途中で切れています...\r\n  3件目のデータが不完全です."), 0},
        LoadCase{"a name length beyond the file",
            withCount(QByteArray("\x01\x00\xFF\xFF", 4) + QByteArray(400, '\0'), 2), 1,
            QString::fromUtf8("運賃データが途中で切れています...\r\n  1件目のデータが不完全です."), 0}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.what);
        name.replace(' ', '_');
        return name.toStdString();
    });

TEST(LoadFareFile, ReadsTheRecordLayout)
{
    // 駅前 and 市役所 in CP932: the length counts bytes, two per full-width character.
    const QByteArray ekimae("\x89\x77\x91\x4F", 4);
    const QByteArray shiyakusho("\x8E\x73\x96\xF0\x8F\x8A", 6);
    QByteArray bytes;
    test::appendLe16(bytes, 3);
    bytes += fareRecord(ekimae, 1, [](int k) { return k == 1 ? -1 : k; });
    bytes += fareRecord(QByteArray(), 0x1234, [](int k) { return -k; });
    bytes += fareRecord(shiyakusho, -3, [](int k) { return k == 150 ? 32767 : k == 84 ? -32768 : 0; });
    QTemporaryDir dir;
    DataIo io;
    RecordingSink sink;

    ASSERT_TRUE(io.LoadFareFile(writeFile(dir, "1.hy3", bytes), 1));

    const FareTable& t = io.fareTable();
    EXPECT_EQ(t[1].Name, QString::fromUtf8("駅前"));
    EXPECT_EQ(t[1].TicketNo, 1);
    EXPECT_EQ(t[1].Values[1], -1);
    EXPECT_EQ(t[1].Values[85], 85);
    EXPECT_TRUE(t[2].Name.isEmpty());
    EXPECT_EQ(t[2].TicketNo, 0x1234);
    EXPECT_EQ(t[2].Values[1], -1);
    EXPECT_EQ(t[2].Values[150], -150);
    EXPECT_EQ(t[3].Name, QString::fromUtf8("市役所"));
    EXPECT_EQ(t[3].TicketNo, -3);
    EXPECT_EQ(t[3].Values[84], -32768);
    EXPECT_EQ(t[3].Values[150], 32767);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(LoadFareFile, OpenFailuresAreExplained)
{
    QTemporaryDir dir;
    DataIo io;
    RecordingSink sink;

    EXPECT_FALSE(io.LoadFareFile(dir.filePath("12.hy3"), 1));
    EXPECT_FALSE(io.LoadFareFile(dir.filePath("no-such-folder/12.hy3"), 1));
    ASSERT_TRUE(QDir(dir.path()).mkdir("13.hy3"));
    EXPECT_FALSE(io.LoadFareFile(dir.filePath("13.hy3"), 1));

    ASSERT_EQ(sink.messages.size(), 3u);
    expectPlainBox(sink.messages[0], QString::fromUtf8("指定した系統のデータがありません..."));
    // A missing folder or a folder in the file's place is told in the platform's words.
    for (size_t i : {1u, 2u}) {
        EXPECT_FALSE(sink.messages[i].text.isEmpty());
        EXPECT_NE(sink.messages[i].text, sink.messages[0].text);
    }
    EXPECT_EQ(io.RowCount, 0);
    EXPECT_EQ(io.StopIndex, 0);
}

// What cannot be a fare data file is refused with the platform's words for it, never opened for
// reading; a sparse file's zeros are read only as far as a route can reach. The route in use stays,
// and the next good file loads.
TEST(LoadFareFile, SpecialFilesAreRefusedAndTheNextRouteLoads)
{
    test::ExpectBounded([] {
        QTemporaryDir dir;
        DataIo io;
        RecordingSink sink;
        ASSERT_TRUE(io.LoadFareFile(writeFile(dir, "4.hy3", fareFile(4)), 1));
        for (const auto& special : test::kSpecials) {
            SCOPED_TRACE(special.name);
            sink.messages.clear();
            const QString path = test::MakeSpecial(dir, QString::fromLatin1(special.file) + ".hy3", special.kind);
            EXPECT_FALSE(io.LoadFareFile(path, 1));
            ASSERT_EQ(sink.messages.size(), 1u);
            expectPlainBox(sink.messages[0], special.kind == test::Special::Sparse   ? kZeroText
                                             : special.kind == test::Special::Folder ? qt_error_string(EISDIR)
                                                                                    : kNotRegularText);
            EXPECT_EQ(io.RowCount, 4);
        }
        EXPECT_TRUE(io.LoadFareFile(writeFile(dir, "3.hy3", fareFile(3)), 2));
        EXPECT_EQ(io.RowCount, 3);
    });
}

// The rows' names are parts of one text of the table's: a name taken from a row keeps its text
// through the loads, refusals, cell writes and clearing after it, and ends where a text ends.
TEST(FareTable, NamesTakenFromTheRowsOutliveTheirRoute)
{
    QTemporaryDir dir;
    DataIo io;
    RecordingSink sink;
    QByteArray other;
    test::appendLe16(other, 3);
    for (int i = 1; i <= 3; ++i)
        other += fareRecord("Stop" + QByteArray::number(i), i, [](int k) { return k; });
    const QString otherRoute = writeFile(dir, "3.hy3", other);
    ASSERT_TRUE(io.LoadFareFile(writeFile(dir, "5.hy3", fareFile(5)), 1));
    const QString taken = io.fareTable()[2].Name;
    QString written = io.fareTable()[3].Name;
    written += QStringLiteral("前");

    ASSERT_TRUE(io.LoadFareFile(otherRoute, 1));
    ASSERT_TRUE(io.SetFareCell(1, FareTable::kNameColumn, QStringLiteral("X")));
    EXPECT_FALSE(io.LoadFareFile(writeFile(dir, "4.hy3", withCount(other, 4)), 1));

    const FareTable& t = io.fareTable();
    EXPECT_EQ(taken, "S2");
    EXPECT_EQ(written, QStringLiteral("S3前"));
    EXPECT_EQ(t[1].Name, "X");
    EXPECT_EQ(t[3].Name, "Stop3");
    EXPECT_TRUE(t[4].Name.isEmpty());
    EXPECT_EQ(std::u16string_view(reinterpret_cast<const char16_t*>(t[2].Name.utf16())), u"Stop2");
    ASSERT_TRUE(io.LoadFareFile(otherRoute, 1));
    EXPECT_EQ(t[1].Name, "Stop1");
    io.ClearFareTable();
    EXPECT_TRUE(t[3].Name.isEmpty());
    EXPECT_EQ(taken, "S2");
}

// Names of more bytes than the names' text is first made for still load whole.
TEST(FareTable, LongNamesLoadWhole)
{
    QTemporaryDir dir;
    DataIo io;
    QByteArray bytes;
    test::appendLe16(bytes, 2);
    bytes += fareRecord(QByteArray(40000, 'a'), 1, [](int k) { return k; });
    bytes += fareRecord(QByteArray(40000, 'b') + "\x89\x77", 2, [](int k) { return -k; });

    ASSERT_TRUE(io.LoadFareFile(writeFile(dir, "2.hy3", bytes), 1));

    EXPECT_EQ(io.fareTable()[1].Name, QString(40000, u'a'));
    EXPECT_EQ(io.fareTable()[2].Name, QString(40000, u'b') + QString::fromUtf8("駅"));
    EXPECT_EQ(io.fareTable()[2].Values[150], -150);
}

TEST(FareTable, StartsEmptyAndClears)
{
    DataIo io;
    QTemporaryDir dir;
    EXPECT_EQ(io.RowCount, 0);
    EXPECT_TRUE(io.RouteText.isEmpty());
    ASSERT_TRUE(io.LoadFareFile(writeFile(dir, "5.hy3", fareFile(5)), 1));

    io.ClearFareTable();

    for (int row : {1, 5, 301}) {
        EXPECT_TRUE(io.fareTable()[row].Name.isEmpty());
        EXPECT_EQ(io.fareTable()[row].TicketNo, 0);
        EXPECT_EQ(io.fareTable()[row].Values[1], 0);
        EXPECT_EQ(io.fareTable()[row].Values[150], 0);
    }
}

// The values of a loaded route are read where the file held them: a cell written over one keeps
// the rest of its row, and the next load shows the file's values again.
TEST(FareTable, CellsWrittenOverALoadedRouteLastUntilTheNextLoad)
{
    QTemporaryDir dir;
    DataIo io;
    const QString route = writeFile(dir, "3.hy3", fareFile(3));
    ASSERT_TRUE(io.LoadFareFile(route, 1));

    ASSERT_TRUE(io.SetFareCell(2, FareTable::kFirstValueColumn + 9, -300)); // data column 10
    ASSERT_TRUE(io.SetFareCell(4, FareTable::kFirstValueColumn, 7));        // a row after the route

    const FareTable& t = io.fareTable();
    EXPECT_EQ(t[2].Values[10], -300);
    EXPECT_EQ(t[2].Values[9], 209);
    EXPECT_EQ(t[2].Values[150], 350);
    EXPECT_EQ(t[3].Values[10], 310);
    EXPECT_EQ(t[4].Values[1], 7);
    EXPECT_EQ(t[5].Values[1], 0);

    ASSERT_TRUE(io.LoadFareFile(route, 1));
    EXPECT_EQ(t[2].Values[10], 210);
    EXPECT_EQ(t[4].Values[1], 0);
    io.SetFareCell(1, FareTable::kLastColumn, 1);
    io.ClearFareTable();
    EXPECT_EQ(t[1].Values[150], 0);
}

TEST(FareTable, SetFareCellMapsColumnsAndRefusesOutOfRange)
{
    struct Cell {
        int row, column;
        QString text; // used when not null, else number
        int number;
        bool written;
    };
    const Cell cells[] = {
        {1, 1, QString::fromUtf8("市役所前"), 0, true},
        {2, 1, {}, 42, true},            // a number becomes the name's text
        {1, 2, {}, -7, true},
        {1, 3, {}, 170, true},           // data column 1
        {1, 152, {}, 32767, true},       // data column 150
        {301, 86, {}, -1, true},         // data column 84
        {1, 4, "12.5", 0, true},         // rounded half to even: 12
        {1, 5, "13.5", 0, true},         // 14
        {0, 3, {}, 1, false},
        {302, 3, {}, 1, false},
        {1, 0, {}, 1, false},
        {1, 153, {}, 1, false},
        {1, 3, {}, 32768, false},
        {1, 3, {}, -32769, false},
        {1, 3, "abc", 0, false},
        {1, 3, "", 0, false},
    };
    DataIo io;
    for (const Cell& c : cells) {
        const bool written = c.text.isNull() ? io.SetFareCell(c.row, c.column, c.number)
                                             : io.SetFareCell(c.row, c.column, c.text);
        EXPECT_EQ(written, c.written) << "row " << c.row << " column " << c.column;
    }
    const FareTable& t = io.fareTable();
    EXPECT_EQ(t[1].Name, QString::fromUtf8("市役所前"));
    EXPECT_EQ(t[2].Name, "42");
    EXPECT_EQ(t[1].TicketNo, -7);
    EXPECT_EQ(t[1].Values[1], 170); // the refused writes to column 3 left it alone
    EXPECT_EQ(t[1].Values[2], 12);
    EXPECT_EQ(t[1].Values[3], 14);
    EXPECT_EQ(t[1].Values[150], 32767);
    EXPECT_EQ(t[301].Values[84], -1);
    // Outside the table everything reads as empty.
    EXPECT_EQ(t[1].Values[0], 0);
    EXPECT_EQ(t[1].Values[151], 0);
    EXPECT_TRUE(t[0].Name.isEmpty());
    EXPECT_TRUE(t[302].Name.isEmpty());
}

} // namespace
} // namespace tarvelo
