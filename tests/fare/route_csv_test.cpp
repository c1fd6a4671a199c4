// route_csv_test.cpp: route CSV packed into fare data files and dumped back, and the refusals of bad input.
#include "fare/route_csv.h"

#include "common/cp932.h"
#include "fare/fare_file.h"
#include "fare_fixture.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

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
    QByteArray wrongValue = good + csvLine("本町", 2, 0);
    wrongValue.replace(",2,1,", ",2,40000,");
    struct Bad {
        const char* what;
        QByteArray csv;
        int line, column;
        const char* reasonHas;
    };
    const Bad cases[] = {
        {"name outside CP932", good + csvLine("한국", 2, 0), 2, 1, "U+D55C"},
        {"value outside 16 bits", wrongValue, 2, 3, "40000 is outside"},
        {"ticket not a number", good + csvLine("本町", 0, 0).replace(",0,1,", ",x1,1,"), 2, 2, "not a number"},
        {"blank number", good + csvLine("本町", 2, 0).replace(",2,1,", ",,1,"), 2, 2, "not a number"},
        {"missing columns", good + "本町,2,170\n", 2, 4, "found 3"},
        {"extra column", good.chopped(1) + ",9\n" + good, 1, 153, "found 153"},
        {"blank line", good + "\n" + good, 2, 2, "found 1"},
        {"more than 301 stops", tooLong, 302, 0, "more than 301"},
        {"one stop", good, 0, 0, "has 1 stops"},
        {"nothing", QByteArray(), 0, 0, "has 0 stops"},
        {"quote not closed", good + "\"本町,2\n" + good, 2, 1, "not closed"},
        {"text after quote", good + "\"本町\"x,2\n", 2, 1, "after the closing quote"},
        {"bytes in no encoding", csvLine("Ekimae", 1, 0) + "\xFF\xFE,2\n", 2, 0, "neither UTF-8 nor CP932"},
        {"UTF-8 and CP932 mixed", good + "\x96\x7B\x92\xAC,2\n", 1, 0, "neither UTF-8 nor CP932"},
    };
    for (const Bad& c : cases) {
        const RouteCsvResult r = PackRouteCsv(c.csv);
        EXPECT_TRUE(r.bytes.isEmpty()) << c.what;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.reasonHas))) << c.what << ": " << r.error.toStdString();
        EXPECT_EQ(r.line, c.line) << c.what;
        EXPECT_EQ(r.column, c.column) << c.what;
    }
}

TEST(RouteCsv, DumpRefusesWhatTheProgramWouldRefuse)
{
    const struct {
        QByteArray file;
        const char* reasonHas;
    } cases[] = {
        {QByteArray(), "no stops"},
        {test::fareFile(1), "declares 1 stops"},
        {test::fareFile(302), "at most 301"},
        {test::fareFile(3).chopped(1), "inside stop 3 of 3"},
    };
    for (const auto& c : cases) {
        const RouteCsvResult r = DumpRouteCsv(c.file);
        EXPECT_TRUE(r.bytes.isEmpty());
        EXPECT_TRUE(r.error.contains(QString::fromLatin1(c.reasonHas))) << r.error.toStdString();
    }
}

} // namespace
} // namespace tarvelo
