// route_csv_test.cpp: route CSV packed into fare data files and dumped back, and the refusals of bad input.
#include "fare/route_csv.h"

#include "common/cp932.h"
#include "fare/fare_file.h"
#include "fare_fixture.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

using test::withCount;

// One CSV line: name field as written, ticket number, column k = base + k.
QByteArray csvLine(const QByteArray& nameField, int ticket, int base)
{
    QByteArray line = nameField + ',' + QByteArray::number(ticket);
    for (int k = 1; k <= 150; ++k)
        line += ',' + QByteArray::number(base + k);
    return line + '\n';
}

QByteArray canonicalRoute()
{
    return csvLine("駅前", 1, -1) + csvLine("\"本町, 一丁目\"", 2, 100) + csvLine("\"\"\"さくら\"\"通り\"", 3, -32768)
        + csvLine("", 4, 32617) + csvLine("Central Hospital", -5, 0);
}

TEST(RouteCsv, PackThenDumpGivesTheCanonicalCsvBack)
{
    const RouteCsvResult packed = PackRouteCsv(canonicalRoute());
    ASSERT_TRUE(packed.error.isEmpty()) << packed.error.toStdString();

    const RouteCsvResult dumped = DumpRouteCsv(packed.bytes);

    ASSERT_TRUE(dumped.error.isEmpty()) << dumped.error.toStdString();
    EXPECT_EQ(dumped.bytes, canonicalRoute());
}

TEST(RouteCsv, PackWritesTheFareFileLayout)
{
    const RouteCsvResult packed = PackRouteCsv(csvLine("駅前", 1, -1) + csvLine("\"a,b\"", 2, 10));
    ASSERT_TRUE(packed.error.isEmpty());

    QByteArray expected;
    test::appendLe16(expected, 2);
    expected += test::fareRecord(QByteArray("\x89\x77\x91\x4F", 4), 1, [](int k) { return k - 1; });
    expected += test::fareRecord("a,b", 2, [](int k) { return k + 10; });
    EXPECT_EQ(packed.bytes, expected);
}

TEST(RouteCsv, PackReadsCp932WithCrLfAndUtf8WithBom)
{
    const QByteArray utf8 = canonicalRoute();
    QByteArray cp932 = toCp932(QString::fromUtf8(utf8)).value();
    cp932.replace("\n", "\r\n");
    const RouteCsvResult fromUtf8 = PackRouteCsv(utf8);
    const RouteCsvResult fromCp932 = PackRouteCsv(cp932);
    const RouteCsvResult fromBom = PackRouteCsv("\xEF\xBB\xBF" + utf8);

    ASSERT_TRUE(fromCp932.error.isEmpty()) << fromCp932.error.toStdString();
    EXPECT_EQ(fromCp932.bytes, fromUtf8.bytes);
    EXPECT_EQ(fromBom.bytes, fromUtf8.bytes);
}

TEST(RouteCsv, PackRefusesBadInputWithItsPlace)
{
    const QByteArray good = csvLine("駅前", 1, 0);
    QByteArray tooLong;
    for (int i = 0; i < 302; ++i)
        tooLong += good;
    // Column k of the second line is 100 + (k - 2); each case puts its bad field in place of one.
    const QByteArray second = csvLine("本町", 2, 100);
    const auto withField = [&](int column, const QByteArray& field) {
        QList<QByteArray> fields = second.chopped(1).split(',');
        fields[column - 1] = field;
        return good + fields.join(',') + '\n';
    };
    struct Bad {
        const char* what;
        QByteArray csv;
        int line, column;
        const char* reasonHas;
    };
    const Bad cases[] = {
        {"name outside CP932", good + csvLine("한국", 2, 0), 2, 1,
            "\"한\" (U+D55C), which Shift-JIS (CP932) cannot store"},
        {"fare above 16 bits", withField(3, "40000"), 2, 3,
            "40000 is too large; a fare must be between -32768 and 32767"},
        {"last fare below 16 bits", withField(86, "-32769"), 2, 86, "-32769 is too small; a fare must be"},
        {"data column beyond the fares", withField(87, "32768"), 2, 87, "32768 is too large; a value must be"},
        {"ticket above 16 bits", withField(2, "99999"), 2, 2, "a ticket number must be"},
        {"ticket not a number", withField(2, "x1"), 2, 2, "\"x1\" is not a whole number; a ticket number must be"},
        {"fraction", withField(40, "1.5"), 2, 40, "\"1.5\" is not a whole number"},
        {"lone minus", withField(40, "-"), 2, 40, "\"-\" is not a whole number"},
        {"blank number", withField(2, ""), 2, 2, "the ticket number is missing"},
        {"blank fare", withField(5, ""), 2, 5, "the fare is missing"},
        {"missing columns", good + "本町,2,170\n", 2, 4, "the line has 3 columns; a stop has 152"},
        {"extra column", good.chopped(1) + ",9\n" + good, 1, 153, "the line has 153 columns"},
        {"blank line between stops", good + "\n" + good, 2, 0, "blank, but stops follow it"},
        {"empty row between stops", good + ",,,\r\n" + good + "\n", 2, 0, "blank, but stops follow it"},
        {"more than 301 stops", tooLong, 302, 0, "more than 301 stops"},
        {"one stop", good + "\n\n", 0, 0, "the route has 1 stop;"},
        {"nothing", QByteArray(), 0, 0, "there are no stops"},
        {"quote not closed", good + "\"本町,2\n" + good, 2, 1, "not closed"},
        {"text after quote", good + "\"本町\"x,2\n", 2, 1, "after the closing quote"},
        {"bytes in no encoding", csvLine("Ekimae", 1, 0) + "\xFF\xFE,2\n", 2, 0, "neither UTF-8 nor Shift-JIS"},
        {"UTF-8 and CP932 mixed", good + "\x96\x7B\x92\xAC,2\n", 1, 0, "neither UTF-8 nor Shift-JIS"},
        {"bracket not closed", withField(1, "本町⟦87 90"), 2, 1, "opens \"⟦\" without closing it"},
        {"bracket closed alone", withField(1, "本町⟧"), 2, 1, "closes \"⟧\" without opening"},
        {"not hexadecimal", withField(1, "本町⟦87 9G⟧"), 2, 1, "\"⟦87 9G⟧\"; between ⟦ and ⟧ only bytes"},
        {"half a byte", withField(1, "⟦879⟧"), 2, 1, "between ⟦ and ⟧ only bytes"},
        {"no bytes", withField(1, "⟦ ⟧"), 2, 1, "between ⟦ and ⟧ only bytes"},
        {"a fare data file", test::fareFile(2), 0, 0, "not a route CSV: it holds binary data"},
        {"a JPEG picture", "\xFF\xD8\xFF\xE0" + good, 0, 0, "not a route CSV: it is a JPEG picture"},
    };
    for (const Bad& c : cases) {
        const RouteCsvResult r = PackRouteCsv(c.csv);
        EXPECT_TRUE(r.bytes.isEmpty()) << c.what;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.reasonHas))) << c.what << ": " << r.error.toStdString();
        EXPECT_EQ(r.line, c.line) << c.what;
        EXPECT_EQ(r.column, c.column) << c.what;
    }
}

// Only a refused file is named by its kind: a first stop name may begin like a picture's signature.
TEST(RouteCsv, StopNameBeginningLikeAPicturePacks)
{
    const RouteCsvResult r = PackRouteCsv(csvLine("GIF89a前", 1, 0) + csvLine("本町", 2, 0));
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_FALSE(r.bytes.isEmpty());
}

// Editors and spreadsheets leave blank lines and empty rows after the last stop.
TEST(RouteCsv, PackTakesBlankLinesAfterTheLastStop)
{
    const QByteArray route = csvLine("駅前", 1, 0) + csvLine("本町", 2, 0);
    const QByteArray expected = PackRouteCsv(route).bytes;
    ASSERT_FALSE(expected.isEmpty());
    for (const QByteArray tail : {"\n", "\n\n\n", "\r\n\r\n", ",,,,\n,,", "  \t\n", "\"\"\n"}) {
        const RouteCsvResult r = PackRouteCsv(route + tail);
        EXPECT_TRUE(r.error.isEmpty()) << tail.toStdString() << ": " << r.error.toStdString();
        EXPECT_EQ(r.bytes, expected) << tail.toStdString();
    }
}

// Fares the cells cannot show as written are packed as written, each with a warning at its place.
TEST(RouteCsv, PackWarnsOfFaresTheBoardCannotShow)
{
    QByteArray second = csvLine("本町", 2, 0);
    const auto put = [&](int column, int value) {
        QList<QByteArray> fields = second.chopped(1).split(',');
        fields[column - 1] = QByteArray::number(value);
        second = fields.join(',') + '\n';
    };
    put(3, 9999);    // four digits fit
    put(4, 10000);   // five do not
    put(5, -1);      // the marker
    put(6, -2);
    put(7, -1000);   // negative and wider
    put(86, 32767);  // the last fare
    put(87, 12345);  // data column 85, no fare
    put(2, -30000);  // a ticket number, no fare
    const RouteCsvResult r = PackRouteCsv(csvLine("駅前", 1, 0) + second);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_FALSE(r.bytes.isEmpty());

    const struct {
        int column;
        const char* textHas;
    } expected[] = {
        {4, "the fare 10000 is wider than its cell of 4 digits; the board shows \"0000\""},
        {6, "the fare -2 is negative, and only -1 has a meaning of its own; the board shows \"-2\""},
        {7, "the fare -1000 is negative"},
        {86, "the fare 32767 is wider than its cell"},
    };
    ASSERT_EQ(r.warnings.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(r.warnings[i].line, 2);
        EXPECT_EQ(r.warnings[i].column, expected[i].column);
        const QString& text = r.warnings[i].text;
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected[i].textHas))) << text.toStdString();
    }
    EXPECT_TRUE(r.warnings[2].text.endsWith(u"shows \"1000\""));
}

// Name bytes that text cannot carry exactly come out in brackets and go back as the same bytes.
TEST(RouteCsv, DumpThenPackKeepsEveryNameByte)
{
    const struct {
        QByteArray name;
        const char* csv;
    } names[] = {
        {"\x89\x77\x91\x4F", "駅前"},
        {"\x89\x77\x87\x90\x91\x4F", "駅⟦87 90⟧前"},      // NEC row 13 "≒", whose own code is 81 E0
        {"\x81\xE0", "≒"},
        {"\xED\x40\xED\x41", "⟦ED 40 ED 41⟧"},           // NEC-selected IBM extensions, read back as FA xx
        {"A\x85\x40Z", "A⟦85⟧@Z"},                        // a code no character has; its second byte reads alone
        {"\x81\x45", "・"},                               // the real "・", not a bad byte
        {"\x89\x20\x89", "⟦89⟧ ⟦89⟧"},                    // lead bytes without a trail byte
        {QByteArray("A\0\nB\x7F", 5), "A⟦00 0A⟧B⟦7F⟧"},        // control characters, NUL and line end
    };
    QByteArray file;
    test::appendLe16(file, int(std::size(names)));
    for (size_t i = 0; i < std::size(names); ++i)
        file += test::fareRecord(names[i].name, int(i), [](int k) { return k; });

    const RouteCsvResult dumped = DumpRouteCsv(file);
    ASSERT_TRUE(dumped.error.isEmpty()) << dumped.error.toStdString();
    const QList<QByteArray> lines = dumped.bytes.split('\n');
    ASSERT_EQ(lines.size(), qsizetype(std::size(names)) + 1);
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(lines[qsizetype(i)].left(lines[qsizetype(i)].indexOf(',')), QByteArray(names[i].csv)) << i;
    const QStringList warned = [&] {
        QStringList texts;
        for (const RouteCsvWarning& w : dumped.warnings)
            texts.append(w.text.section(u'"', 0, 0));
        return texts;
    }();
    EXPECT_EQ(warned, QStringList({"stop 2 ", "stop 4 ", "stop 5 ", "stop 7 ", "stop 8 "}));

    const RouteCsvResult packed = PackRouteCsv(dumped.bytes);
    ASSERT_TRUE(packed.error.isEmpty()) << packed.error.toStdString();
    EXPECT_EQ(packed.bytes, file);
    // The brackets take the bytes in either case, spaced or not.
    QByteArray respaced = dumped.bytes;
    EXPECT_EQ(PackRouteCsv(respaced.replace("⟦87 90⟧", "⟦8790⟧").replace("ED 40", "ed40")).bytes, file);
}

// hy3tool refuses a route CSV past kMaxRouteCsvSize unread, so every dump must fit: the longest
// is 301 stops with the longest names in the costliest form (a lone control byte kept in
// hexadecimal beside a half-width kana written as three bytes) and the widest numbers.
TEST(RouteCsv, TheLongestDumpFitsTheCsvCapAndPacksBack)
{
    QByteArray name;
    for (int i = 0; i < 0xFFFF; ++i)
        name += i % 2 ? '\xB1' : '\x01';
    QByteArray file;
    test::appendLe16(file, 2);
    for (int stop = 0; stop < 2; ++stop)
        file += test::fareRecord(name, -32768, [](int) { return -32768; });
    const RouteCsvResult dumped = DumpRouteCsv(file);
    ASSERT_TRUE(dumped.error.isEmpty()) << dumped.error.toStdString();
    EXPECT_LE(dumped.bytes.size() / 2 * kMaxFareRecords, kMaxRouteCsvSize);
    EXPECT_EQ(PackRouteCsv(dumped.bytes).bytes, file);
}

TEST(RouteCsv, DumpRefusesWhatIsNoRoute)
{
    const QByteArray fits = withCount(test::fareFile(3), 302); // a count the records do not bear out
    const struct {
        const char* what;
        QByteArray file;
        const char* reasonIs;
    } cases[] = {
        {"empty", QByteArray(), "not a fare data file: it is empty"},
        {"one byte", "\x02", "not a fare data file: it is only 1 byte long"},
        {"JPEG", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10), "not a fare data file: it is a JPEG picture"},
        {"route CSV", csvLine("駅前", 1, 0), "not a fare data file: it is text (a route CSV is turned into a fare "
                                             "data file with pack)"},
        {"ASCII CSV", csvLine("Ekimae", 1, 0), "not a fare data file: it is text (a route CSV is turned into a fare "
                                               "data file with pack)"},
        {"other bytes", QByteArray("\x10\x80\x00\x00", 4), "not a fare data file: it does not begin with a stop count from 0 to 301"},
        {"huge count", fits, "not a fare data file: it does not begin with a stop count from 0 to 301"},
        {"no stops", withCount(test::fareFile(0), 0), "the file holds no stops"},
        {"one stop", test::fareFile(1), "the file holds 1 stop; a route needs at least 2"},
        {"too many stops", test::fareFile(302), "the file holds 302 stops; a route has at most 301"},
        {"cut short", test::fareFile(3).chopped(1), "the file ends inside stop 3 of 3: it is cut short, or it is not "
                                                    "a fare data file"},
    };
    for (const auto& c : cases) {
        const RouteCsvResult r = DumpRouteCsv(c.file);
        EXPECT_TRUE(r.bytes.isEmpty()) << c.what;
        EXPECT_EQ(r.error, QString::fromUtf8(c.reasonIs)) << c.what;
    }
}

} // namespace
} // namespace tarvelo
