// route_files_test.cpp: the route's files opened and saved: the samples byte for byte, the board's refusals, and saves that would not read back.
#include "common/hostile_stand_ins.h"
#include "route_edit/route_checks.h"
#include "route_edit/route_codec.h"
#include "route_edit/route_files.h"
#include "route_edit/route_sidecar.h"
#include "route_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

using test::bytesOf;
using test::write;

// Route 5 of two stops and one announcement, saved in dir.
RouteData savedRoute(const QTemporaryDir& dir)
{
    RouteData data;
    data.stops = test::Stops({"駅前", "車庫"});
    data.tape = {{{QStringLiteral("発車します"), 0, 0}, {}}};
    // An empty message means the save succeeded. This is EXPECT because gtest's fatal ASSERT can
    // be used only in functions that return void.
    EXPECT_EQ(SaveRoute(data, {dir.path(), "5"}), QString());
    return data;
}

// The parameter is the route number from which the sample's file names are built.
class SampleRoundTrip : public ::testing::TestWithParam<int> {};

// Copies a sample into a temporary folder, opens it, saves it over itself without an edit and
// compares the four files with the originals.
TEST_P(SampleRoundTrip, SavedUnchangedIsByteIdentical)
{
    QTemporaryDir dir;
    const QString route = QString::number(GetParam());
    // Three names carry the route number; readings.csv does not, so routes in one folder share it.
    const QStringList files = {route + ".hy3", route + "tp.csv", route + "lcd.csv", "readings.csv"};
    for (const QString& f : files)
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARVELO_SAMPLES_DIR "/") + f, dir.filePath(f)));

    // Opening the fare file is enough: the announcements, LCD data and readings beside it are
    // found from its path.
    const RouteOpen open = OpenRoute(dir.filePath(route + ".hy3"));
    ASSERT_TRUE(open.data) << open.error.toStdString();
    EXPECT_TRUE(open.notes.isEmpty());
    EXPECT_FALSE(open.data->tape.empty());
    ASSERT_EQ(SaveRoute(*open.data, RouteLocation::of(dir.filePath(route + ".hy3"))), QString());
    for (const QString& f : files)
        EXPECT_EQ(bytesOf(dir.filePath(f)), bytesOf(QStringLiteral(TARVELO_SAMPLES_DIR "/") + f)) << f.toStdString();
    // A sidecar is made for column names and distances. These samples have neither, so saving must
    // not add a file to the folder.
    EXPECT_FALSE(QFile::exists(dir.filePath(SidecarFileName(route)))) << "no sidecar with nothing to keep";

    // The route CSV the sample was packed from opens as the same stops.
    const RouteOpen csv = OpenRoute(QStringLiteral(TARVELO_SOURCE_DIR "/samples/") + route + ".csv");
    // Only the stops are compared, as the CSV is a second source for the same stop table.
    ASSERT_TRUE(csv.data) << csv.error.toStdString();
    EXPECT_EQ(csv.data->stops, open.data->stops);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRoundTrip, ::testing::Values(1, 25, 301));

// A line nobody edited is written from its own bytes, and a changed or new line is encoded afresh.
// Both kinds are mixed here in one file.
TEST(RouteFiles, LinesKeepTheirBytesAndEditsTakeTheFileLineEnd)
{
    QTemporaryDir dir;
    RouteData data;
    data.stops = test::Stops({"駅前", "車庫"});
    write(dir.filePath("5.hy3"), FareFileOfStops(data.stops).bytes);
    // Mixed line ends, a quoted text, blanks around a number and no line end at the last line.
    const QByteArray tape = QByteArrayLiteral("\x8E\x9F\x82\xCD,1,1\r\n\"a,b\" , 0 ,2\n,0,0\r\nlast,0,0");
    write(dir.filePath("5tp.csv"), tape);
    // The first three bytes are the UTF-8 byte order mark, and the last line has no line end.
    write(dir.filePath("readings.csv"), QByteArrayLiteral("\xEF\xBB\xBF# r\r\n平野,ひらの"));

    RouteOpen open = OpenRoute(dir.filePath("5.hy3"));
    ASSERT_TRUE(open.data);
    // The line with an empty text and the last one without a line end both count as announcements.
    ASSERT_EQ(open.data->tape.size(), 4u);
    EXPECT_EQ(open.data->tape[0].entry.Text, QStringLiteral("次は"));
    EXPECT_EQ(open.data->tape[1].entry.Text, QStringLiteral("a,b"));
    // The byte order mark must not end up in the text of the first line.
    EXPECT_EQ(open.data->readings[0].text, QStringLiteral("# r"));

    RouteData& d = *open.data;
    // The leading blank is chosen because it has to be put in quotes to survive being read again.
    d.tape[1].entry.Text = QStringLiteral(" 先頭に空白");
    // An emptied raw makes the writer encode the line from its entry. With the old bytes left in
    // place, the new text would not be what gets written.
    d.tape[1].raw.clear();
    d.tape.push_back({{QStringLiteral("終点です"), 1, 3}, {}});
    d.readings.push_back(ReadingLine::entry(QStringLiteral("長尾"), QStringLiteral("ながお")));
    ASSERT_EQ(SaveRoute(d, RouteLocation::of(dir.filePath("5.hy3"))), QString());
    EXPECT_EQ(bytesOf(dir.filePath("5tp.csv")), QByteArray("\x8E\x9F\x82\xCD,1,1\r\n\" \x90\xE6\x93\xAA\x82\xC9\x8B\xF3\x94\x92\",0,2\r\n,0,0\r\nlast,0,0\r\n\x8F\x49\x93\x5F\x82\xC5\x82\xB7,1,3\r\n"));
    // The same holds for the readings: the mark stays in front, and 平野 gains the CR LF it lacked
    // before 長尾 is added.
    EXPECT_EQ(bytesOf(dir.filePath("readings.csv")), QByteArray("\xEF\xBB\xBF# r\r\n平野,ひらの\r\n長尾,ながお\r\n"));

    const RouteOpen again = OpenRoute(dir.filePath("5.hy3"));
    ASSERT_TRUE(again.data);
    EXPECT_EQ(again.data->tape[1].entry.Text, QStringLiteral(" 先頭に空白"));
}

TEST(RouteFiles, SidecarKeepsColumnNamesAndDistances)
{
    QTemporaryDir dir;
    RouteData data;
    data.stops = test::Stops({"駅前", "本町", "車庫"});
    data.stops[1].distanceKm = 0.8;
    data.stops[2].distanceKm = 12.25;
    // Index 0 belongs to data column 85 and index 65 to column 150, the two ends of the range that
    // can be named.
    data.columnNames[0] = QStringLiteral("チャイム");
    // The comma inside the name must not be taken for a field separator when the sidecar is read.
    data.columnNames[65] = QStringLiteral("予備,二");
    ASSERT_EQ(SaveRoute(data, {dir.path(), "8"}), QString());

    const RouteOpen open = OpenRoute(dir.filePath("8.hy3"));
    ASSERT_TRUE(open.data);
    EXPECT_EQ(open.data->columnNames, data.columnNames);
    // The distances are compared exactly, so the text form has to give back the same double.
    EXPECT_EQ(open.data->stops[1].distanceKm, 0.8);
    EXPECT_EQ(open.data->stops[2].distanceKm, 12.25);
    // A stop without a distance stays unset and does not turn into 0 km.
    EXPECT_FALSE(open.data->stops[0].distanceKm);

    // Lines it does not know, distances of stops that are not there and columns out of range are left out.
    RouteData read;
    read.stops = test::Stops({"a", "b"});
    // Stops are counted from 1, so the last line sets stops[1]. Before it, 84 and 151 lie just
    // outside the columns, stop 3 does not exist, inf is no usable distance and column 86 comes
    // without a name. The bad distance for stop 2 does not block the good one after it.
    ReadSidecar("column,84,x\ncolumn,151,y\ndistance,3,1\ndistance,2,inf\nwhat,1,2\ncolumn,86\n# c\ndistance,2,1.5\r\n", read);
    EXPECT_EQ(read.columnNames, RouteData().columnNames);
    EXPECT_EQ(read.stops[1].distanceKm, 1.5);
}

TEST(RouteFiles, RefusedFilesGiveTheBoardsMessageAndStayUntouched)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    QByteArray oneStop = FareFileOfStops(test::Stops({"a", "b"})).bytes;
    // The file starts with a two-byte count, low byte first. Setting the first byte to 1 makes a
    // two-stop file claim one stop.
    oneStop[0] = 1;
    // The count is followed by 305 bytes per stop, so 2 + 305 bytes hold exactly the one stop
    // claimed. Cutting 3 bytes off a two-stop file damages the second record, which the message
    // names. The bytes 2E 01 read as 0x012E, or 302, one more than the 301 allowed.
    const Case cases[] = {
        {"zero count", QByteArray(2, '\0'), QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...")},
        {"one stop", oneStop.left(2 + 305), QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.")},
        {"cut short", FareFileOfStops(test::Stops({"a", "b"})).bytes.chopped(3), QStringLiteral("運賃データが途中で切れています...\r\n  2件目のデータが不完全です.")},
        {"too many stops", QByteArray("\x2E\x01", 2), QStringLiteral("インデックスが有効範囲にありません。")},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        write(dir.filePath("3.hy3"), c.bytes);
        const RouteOpen open = OpenRoute(dir.filePath("3.hy3"));
        EXPECT_FALSE(open.data) << c.name;
        EXPECT_EQ(open.error, c.message) << c.name;
        EXPECT_EQ(bytesOf(dir.filePath("3.hy3")), c.bytes) << c.name;
    }
    QTemporaryDir dir;
    // Nothing was written under this name, so this is the message for a missing file rather than a
    // damaged one.
    EXPECT_EQ(OpenRoute(dir.filePath("4.hy3")).error, QStringLiteral("指定した系統のデータがありません..."));

    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The content decides here, not the .csv ending.
    write(dir.filePath("6.csv"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    EXPECT_EQ(OpenRoute(dir.filePath("6.csv")).error, QStringLiteral("not a route CSV: it is a PNG picture"));
    write(dir.filePath("7.csv"), "a,1\n");
    // The line ends after two columns, so the place given is column 3, the first one missing out
    // of 2 + 150.
    EXPECT_EQ(OpenRoute(dir.filePath("7.csv")).error,
        QStringLiteral("1行目 3列: the line has 2 columns; a stop has 152: name, ticket number and 150 data columns"));
}

// The wording of the refusal is left open; what counts is that no route comes back and that some
// message does.
TEST(RouteFiles, SpecialFilesAreRefusedAtOnce)
{
    for (const auto& s : test::kSpecials) {
        QTemporaryDir dir;
        const QString path = test::MakeSpecial(dir, QStringLiteral("9.hy3"), s.kind);
        const RouteOpen open = OpenRoute(path);
        EXPECT_FALSE(open.data) << s.name;
        EXPECT_FALSE(open.error.isEmpty()) << s.name;
    }
}

TEST(RouteFiles, AnUnreadableAnnouncementFileIsKeptAsItIs)
{
    QTemporaryDir dir;
    RouteData data;
    data.stops = test::Stops({"駅前", "車庫"});
    write(dir.filePath("5.hy3"), FareFileOfStops(data.stops).bytes);
    // The number 99999 is not accepted, which makes the announcement file unreadable while the
    // fare file beside it is fine.
    write(dir.filePath("5tp.csv"), "text,99999,1\r\n");
    const RouteOpen open = OpenRoute(dir.filePath("5.hy3"));
    ASSERT_TRUE(open.data);
    // The route still opens, with one note for the user. The flag has to be handed back to
    // SaveRoute, which then leaves 5tp.csv alone instead of writing the announcements held in
    // memory over it.
    EXPECT_TRUE(open.tapeKept);
    EXPECT_EQ(open.notes.size(), 1);
    ASSERT_EQ(SaveRoute(*open.data, RouteLocation::of(dir.filePath("5.hy3")), open.tapeKept), QString());
    EXPECT_EQ(bytesOf(dir.filePath("5tp.csv")), QByteArray("text,99999,1\r\n"));
}

TEST(RouteFiles, WhatWouldNotReadBackIsNeverWritten)
{
    // A message with %1 expects the path of the announcement file there, which is known only once
    // the temporary folder exists.
    struct Case {
        const char* name;
        void (*change)(RouteData&);
        QString message;
    };
    const Case cases[] = {
        {"name reads back as another", [](RouteData& d) { d.stops[0].name = QStringLiteral("駅前〜"); },
            QStringLiteral("the name \"駅前〜\" holds \"〜\" (U+301C), which Shift-JIS (CP932) cannot store")},
        {"name without CP932", [](RouteData& d) { d.stops[0].name = QStringLiteral("한국"); },
            QStringLiteral("the name \"한국\" holds \"한\" (U+D55C), which Shift-JIS (CP932) cannot store")},
        {"one stop", [](RouteData& d) { d.stops.pop_back(); }, QStringLiteral("the route has 1 stop; a route needs at least 2")},
        {"announcement without CP932", [](RouteData& d) { d.tape.push_back({{QStringLiteral("한"), 0, 0}, {}}); },
            QStringLiteral("%1: Shift-JIS(CP932)で書けない放送文があるため、保存しませんでした")},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // A good version is saved first, so that there are old files a refused save could damage.
        RouteData data = savedRoute(dir);
        const QByteArray fare = bytesOf(dir.filePath("5.hy3"));
        const QByteArray tape = bytesOf(dir.filePath("5tp.csv"));
        c.change(data);
        // Only messages with the marker go through arg(), since Qt prints a warning when there is
        // no marker to replace.
        EXPECT_EQ(SaveRoute(data, {dir.path(), "5"}), c.message.contains("%1") ? c.message.arg(dir.filePath("5tp.csv")) : c.message)
            << c.name;
        // The fare file stays as it was even when the fault is in an announcement, so everything
        // must be encoded before the first file is replaced.
        EXPECT_EQ(bytesOf(dir.filePath("5.hy3")), fare) << c.name;
        EXPECT_EQ(bytesOf(dir.filePath("5tp.csv")), tape) << c.name;
    }
}

TEST(RouteFiles, OneFileThatCannotBeWrittenLeavesEveryOldFile)
{
    QTemporaryDir dir;
    RouteData data = savedRoute(dir);
    const QByteArray fare = bytesOf(dir.filePath("5.hy3"));
    // A folder where readings.csv would go: its write fails after the others were made.
    ASSERT_TRUE(QDir(dir.path()).mkdir("readings.csv"));
    // The new name changes the fare file's content, so a replaced 5.hy3 would show in the
    // comparison below. The new reading is what makes readings.csv need writing.
    data.stops[0].name = QStringLiteral("駅前広場");
    data.readings.push_back(ReadingLine::entry(QStringLiteral("広場"), QStringLiteral("ひろば")));
    EXPECT_FALSE(SaveRoute(data, {dir.path(), "5"}).isEmpty());
    EXPECT_EQ(bytesOf(dir.filePath("5.hy3")), fare);
    // QDir::Files leaves out the readings.csv folder, so just the two files of the first save may
    // be listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"5.hy3", "5tp.csv"})) << "no temporary left";
}

} // namespace
} // namespace tarvelo
