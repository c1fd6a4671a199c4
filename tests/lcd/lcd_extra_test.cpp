// lcd_extra_test.cpp: the LCD data file's grammar, its errors with their line, the writer and the fit to a route.
#include "lcd/lcd_extra.h"
#include "lcd/lcd_fit.h"

#include "common/cp932.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo::lcd {
namespace {

TEST(LcdExtraFile, ReadsNamesRuleAndTable)
{
    // A byte order mark, a comment, an empty line and CR LF are all accepted, and stops may come
    // in any order. Names left off the end of a line are read as empty.
    const LcdExtraRead rule = ReadLcdExtra("\xEF\xBB\xBF# route 1\r\nic-rule,floor10-less,10\r\n\r\n"
                                           "stop,2,Honmachi 1-chome,本町一丁目,혼마치 1가\r\nstop,1,Chuo Station\r\n");
    ASSERT_TRUE(rule.extra) << rule.error.toStdString();
    EXPECT_EQ(rule.extra->rule, (IcRule{IcRuleKind::Floor10Less, 10}));
    EXPECT_EQ(rule.extra->names.at(1), (StopNames{"Chuo Station", {}, {}}));
    EXPECT_EQ(rule.extra->names.at(2), (StopNames{"Honmachi 1-chome", "本町一丁目", "혼마치 1가"}));

    // After the stop number the fares follow by ticket number, ticket 1 first, so stop 3 has -1
    // for ticket 2. A negative entry keeps its place in the list.
    const LcdExtraRead table = ReadLcdExtra("ic,3,150,-1,0\nic,1,140\n");
    ASSERT_TRUE(table.extra);
    EXPECT_EQ(table.extra->icTable.at(3), (std::vector<std::int16_t>{150, -1, 0}));
    EXPECT_FALSE(table.extra->rule);
}

TEST(LcdExtraFile, ReadsCp932)
{
    // The reader gets nothing but the bytes, without a byte order mark, and has to find out from
    // them that they are CP932.
    const LcdExtraRead read = ReadLcdExtra(*toCp932(QStringLiteral("stop,1,Chuo,中央駅\n")));
    ASSERT_TRUE(read.extra);
    EXPECT_EQ(read.extra->names.at(1).chinese, QStringLiteral("中央駅"));
}

TEST(LcdExtraFile, IcFareByRuleAndTable)
{
    LcdExtra less;
    less.rule = IcRule{IcRuleKind::Less, 10};
    LcdExtra floor = less;
    floor.rule->kind = IcRuleKind::Floor10Less;
    LcdExtra table;
    table.icTable[4] = {150, 160};
    // Cases refer to the three objects above instead of copying them, so those must outlive the
    // array.
    struct Case {
        const LcdExtra& extra;
        int row, ticket, cash;
        std::optional<int> ic;
    };
    // For cash 175 the plain rule gives 175 - 10 = 165, and the flooring one takes that down to
    // 160. A result below zero becomes 0 (5 - 10), but a cash fare of -1 passes through as -1. A
    // table ignores the cash fare: ticket 2 takes the second entry, 160, while a ticket past the
    // list or a stop without a line gives no value.
    const Case cases[] = {
        {less, 1, 1, 175, 165},  {floor, 1, 1, 175, 160}, {less, 1, 1, 5, 0},  {less, 1, 1, 0, 0},
        {floor, 1, 1, -1, -1},   {table, 4, 2, 999, 160}, {table, 4, 3, 999, std::nullopt},
        {table, 5, 1, 999, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.extra.IcFare(c.row, c.ticket, c.cash), c.ic) << c.row << "/" << c.ticket << "/" << c.cash;
}

TEST(LcdExtraFile, ErrorsGiveTheirLine)
{
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"stop,1,A\nfare,2,B\n", 2, "fare"},
        {"stop,0,A\n", 1, "1 から 301"},
        {"stop,302,A\n", 1, "302"},
        {"stop,x1,A\n", 1, "x1"},
        {"stop,1,A\n\nstop,1,B\n", 3, "二度目"},
        {"stop,1,\n", 1, "英語"},
        {"stop,1,A,B,C,D\n", 1, "stop"},
        {"ic-rule,half,10\n", 1, "half"},
        {"ic-rule,less,-5\n", 1, "-5"},
        {"ic-rule,less,10\nic-rule,less,20\n", 2, "二度目"},
        {"ic-rule,less,10\nic,1,100\n", 2, "どちらか"},
        {"ic,1,100\nic-rule,less,10\n", 2, "どちらか"},
        {"ic,1,100,abc\n", 1, "整理券 2"},
        {"ic,1,-2\n", 1, "-2"},
        {"ic,1\n", 1, "ic"},
        {"ic,1,100\r\nic,1,100\r\n", 2, "二度目"},
        {"stop,1,A\nstop,2,Port\r\r\n", 2, "制御文字"},
        {"stop,1,A,B\tC\n", 1, "制御文字"},
    };
    for (const Case& c : cases) {
        const LcdExtraRead read = ReadLcdExtra(c.text);
        EXPECT_FALSE(read.extra) << c.text;
        EXPECT_EQ(read.line, c.line) << c.text;
        // The expected text is only a fragment of the message, so its other wording can change
        // without breaking the test.
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.says))) << c.text << " said " << read.error.toStdString();
    }
}

TEST(LcdExtraFile, CanonicalTextRoundTrips)
{
    // A rule is written before the stops. The empty third name field on stop 3 must stay, or the
    // last name would move into its place; empty fields at the end are dropped.
    const QByteArray canonical = "ic-rule,less,10\nstop,1,Chuo Station\nstop,2,Honmachi,本町,\xED\x98\xBC\xEB\xA7\x88\xEC\xB9\x98\n"
                                 "stop,3,Shiyakusho,,Sicheong\n";
    const LcdExtraRead read = ReadLcdExtra(canonical);
    ASSERT_TRUE(read.extra);
    EXPECT_EQ(WriteLcdExtra(*read.extra), canonical);

    // Unlike a rule, the table comes after the stops, sorted by stop number.
    const QByteArray table = "stop,7,Port\nic,1,-1\nic,2,160,0,150\n";
    EXPECT_EQ(WriteLcdExtra(*ReadLcdExtra(table).extra), table);
    // Out of order, with comments and CR LF: written in canonical order.
    EXPECT_EQ(WriteLcdExtra(*ReadLcdExtra("# x\r\nic,2,160,0,150\r\nic,1,-1\r\nstop,7,Port\r\n").extra), table);
}

TEST(LcdExtraFile, LoadsBesideTheRoute)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    EXPECT_EQ(LcdExtraPath(folder, "12").shown(), folder + "12lcd.csv");

    // A route without this file is no error and gets an empty set of data.
    const LcdExtraLoad none = LoadLcdExtra(LcdExtraPath(folder, "12"));
    EXPECT_TRUE(none.error.isEmpty());
    EXPECT_EQ(none.extra, LcdExtra{});

    QFile bad(folder + "12lcd.csv");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("stop,1,A\nstop,1,B\n");
    // Closing writes out what is still buffered, so the loader finds both lines.
    bad.close();
    const LcdExtraLoad load = LoadLcdExtra(LcdExtraPath(folder, "12"));
    EXPECT_TRUE(load.error.startsWith(QStringLiteral("12lcd.csv の 2 行目"))) << load.error.toStdString();
    EXPECT_EQ(load.extra, LcdExtra{});

    // Something of that name exists but cannot be read as a file, so it must not pass for a
    // missing one.
    ASSERT_TRUE(QDir(folder).mkdir("13lcd.csv"));
    EXPECT_FALSE(LoadLcdExtra(LcdExtraPath(folder, "13")).error.isEmpty());
}

TEST(LcdExtraFit, FaultsAgainstTheRoute)
{
    // Three stops issuing tickets 1, 2, 2.
    FareTable table;
    for (int row = 1; row <= 3; ++row)
        table.SetFareCell(row, FareTable::kTicketColumn, std::min(row, 2));
    LcdExtra fits;
    fits.names[3] = {"C", {}, {}};
    // Each list reaches at least the stop's ticket number: one fare, then two, then two. Stop 3
    // has a third, and the surplus is no fault; neither are stops without names.
    fits.icTable = {{1, {100}}, {2, {110, 100}}, {3, {120, 110, 0}}};
    EXPECT_TRUE(LcdExtraFaults(fits, table, 3).isEmpty());

    LcdExtra wrong = fits;
    wrong.names[4] = {"D", {}, {}};
    wrong.icTable.erase(1);
    wrong.icTable[3] = {120};
    wrong.icTable[5] = {1};
    // Entries beyond the route are listed first, names before fares, and then the stops whose
    // fares are absent or too few. Stop 2 is still right and does not appear.
    const QStringList faults = LcdExtraFaults(wrong, table, 3);
    EXPECT_EQ(faults, (QStringList{"stop 4: the route has 3 stops", "ic 5: the route has 3 stops",
                                   "ic 1: no IC fares for this stop",
                                   "ic 3: 1 fares, but ticket numbers up to 2 are in use"}));
    // With a rule and no table, stops are not reported for lacking fares of their own.
    LcdExtra rule;
    rule.rule = IcRule{};
    EXPECT_TRUE(LcdExtraFaults(rule, table, 3).isEmpty());
}

} // namespace
} // namespace tarvelo::lcd
