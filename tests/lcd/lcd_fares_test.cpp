// lcd_fares_test.cpp: the ticket numbers in use, the pages, both rows, late night and the next-stop texts.
#include "lcd/lcd_fares.h"

#include "common/recording_sink.h"
#include "fare/data_io.h"

#include <QFile>
#include <gtest/gtest.h>

namespace tarvelo::lcd {
namespace {

// Loads the route's sample fare file for one start section. Route and section are set on the
// DataIo before the load. EXPECT_TRUE marks a failed load but does not stop, so the caller still
// gets the object and goes on with it.
DataIo sample(int route, int section)
{
    RecordingSink sink;
    DataIo io;
    io.RouteText = QString::number(route);
    io.SectionNo = std::int16_t(section);
    EXPECT_TRUE(io.LoadFareFile(QStringLiteral(TARVELO_SAMPLES_DIR "/%1.hy3").arg(route), section));
    return io;
}

// Asks for a single stop straight from a loaded DataIo. With the default empty extra the stop has
// no IC row and no second names, which CashTextsAndDarkCells relies on.
LcdStop stopOf(const DataIo& io, int row, const LcdExtra& extra = {}, bool lateNight = false)
{
    return LcdStopAt({io.fareTable(), row, io.RowCount, io.SectionNo, lateNight, io.RouteText, extra});
}

// One stop and what it must show: the range of ticket numbers in use, and the number of fares on
// each page in turn.
struct PagesCase {
    int route, section, row;
    int first, last;
    std::vector<int> pageSizes;
};

TEST(LcdFares, TicketNumbersAndPagesOnTheSamples)
{
    // The range includes both ends: route 25 at row 84 uses tickets 10 to 84, which is 75 fares,
    // so 30, 30 and 15. A last number one below the first, as 10 and 9, stands for an empty range,
    // which still has one page, holding nothing.
    const PagesCase cases[] = {
        {1, 1, 1, 1, 1, {1}},
        {1, 1, 12, 1, 12, {12}},
        {25, 10, 10, 10, 10, {1}},
        {25, 10, 9, 10, 9, {0}}, // stepped back below the start section: nothing in use yet
        {25, 10, 84, 10, 84, {30, 30, 15}},
        {25, 10, 96, 10, 84, {30, 30, 15}}, // the spa stops issue no ticket
        {301, 1, 150, 1, 42, {30, 12}},
        {301, 1, 301, 1, 84, {30, 30, 24}},
    };
    for (const PagesCase& c : cases) {
        const DataIo io = sample(c.route, c.section);
        const TicketRange used = TicketNumbersInUse(io.fareTable(), c.row, c.section);
        EXPECT_EQ(used.first, c.first) << c.route << " at " << c.row;
        EXPECT_EQ(used.last, c.last) << c.route << " at " << c.row;
        const LcdStop stop = stopOf(io, c.row);
        // An ASSERT, because the loop below indexes pageSizes by the stop's own page count.
        ASSERT_EQ(stop.pageCount(), int(c.pageSizes.size())) << c.route << " at " << c.row;
        for (int p = 0; p < stop.pageCount(); ++p) {
            const std::span<const LcdFare> page = stop.page(p);
            EXPECT_EQ(page.size(), size_t(c.pageSizes[size_t(p)])) << c.route << " at " << c.row << " page " << p;
            // An empty page has no front element to read. On the others the first ticket follows
            // from the page number: with 30 fares a page, the third page of route 25 at row 84
            // starts at 10 + 2 * 30 = 70.
            if (!page.empty()) {
                EXPECT_EQ(page.front().ticketNo, c.first + p * kFaresPerPage);
            }
        }
        // Comparing the data pointers shows that the index after the last page gives the very same
        // fares as page 0, not equal ones elsewhere.
        EXPECT_EQ(stop.page(stop.pageCount()).data(), stop.page(0).data()) << "pages go round";
    }
}

TEST(LcdFares, CashTextsAndDarkCells)
{
    const DataIo io = sample(301, 1);
    const FareRow& row = io.fareTable()[150];
    const LcdStop stop = stopOf(io, 150);
    ASSERT_EQ(stop.fares.size(), 42u);
    for (const LcdFare& fare : stop.fares) {
        // Values is indexed by ticket number, not by the cell's place in the list.
        const int cash = row.Values[fare.ticketNo];
        EXPECT_EQ(fare.cash, cash > 0 ? QString::number(cash) : QString()) << fare.ticketNo;
        EXPECT_EQ(fare.dark, cash == 0);
        EXPECT_TRUE(fare.ic.isEmpty());
    }
    EXPECT_FALSE(stop.hasIc);
    EXPECT_TRUE(stop.secondNames.isEmpty());
    EXPECT_EQ(FareText(0), QString());
    EXPECT_EQ(FareText(-1), QStringLiteral("無料"));
    // 65534 would turn into -2 in a signed 16-bit number, so this shows that a large fare keeps
    // its value and is not taken for a negative one.
    EXPECT_EQ(FareText(65534), QStringLiteral("65534"));
}

// Route 1: stops 1..3 ride free (-1), stop 4 charges 170 for tickets 1..4.
TEST(LcdFares, BothRowsByDayAndAtLateNight)
{
    const DataIo io = sample(1, 1);
    // The rule's 10 comes off before the night doubling: 170 gives 160 by day and 2 * 160 = 320 at
    // night, not 340 - 10 = 330.
    LcdExtra rule;
    rule.rule = IcRule{IcRuleKind::Less, 10};
    LcdExtra table;
    // The key is the stop's row and the amounts run from ticket 1. Ticket 3 has a 0 and ticket 4
    // lies past the end; both must leave the IC text empty.
    table.icTable[4] = {168, 168, 0};

    struct Case {
        // A reference, so rule and table above must outlive the cases.
        const LcdExtra& extra;
        bool lateNight;
        int row, ticket;
        const char16_t* cash;
        const char16_t* ic;
    };
    const Case cases[] = {
        {rule, false, 4, 1, u"170", u"160"}, {rule, true, 4, 1, u"340", u"320"},
        {rule, false, 3, 1, u"無料", u"無料"}, {rule, true, 3, 2, u"無料", u"無料"},
        {table, false, 4, 2, u"170", u"168"}, {table, true, 4, 2, u"340", u"336"},
        {table, false, 4, 3, u"170", u""},     {table, false, 4, 4, u"170", u""},
    };
    for (const Case& c : cases) {
        const LcdStop stop = stopOf(io, c.row, c.extra, c.lateNight);
        // hasIc belongs to the whole stop: it holds even where the ticket's own IC text is empty.
        EXPECT_TRUE(stop.hasIc);
        const LcdFare& fare = stop.fares.at(size_t(c.ticket - 1));
        EXPECT_EQ(fare.ticketNo, c.ticket);
        EXPECT_EQ(fare.cash, QString::fromUtf16(c.cash)) << c.row << "/" << c.ticket << " night " << c.lateNight;
        EXPECT_EQ(fare.ic, QString::fromUtf16(c.ic)) << c.row << "/" << c.ticket << " night " << c.lateNight;
    }
}

TEST(LcdFares, NextStopTexts)
{
    const DataIo io = sample(1, 1);
    LcdExtra extra;
    extra.names[4] = {"Chuo Park", "中央公园", "주오 공원"};
    // Stop 5 has the first name alone; the empty ones must be left out of secondNames, not kept as
    // blank entries.
    extra.names[5] = {"Prefectural Hospital", {}, {}};

    const LcdStop park = stopOf(io, 4, extra);
    EXPECT_EQ(park.route, QStringLiteral("1"));
    EXPECT_EQ(park.destination, QStringLiteral("東部車庫"));
    EXPECT_EQ(park.name, QStringLiteral("中央公園"));
    EXPECT_EQ(park.secondNames, (QStringList{"Chuo Park", "中央公园", "주오 공원"}));
    EXPECT_EQ(stopOf(io, 5, extra).secondNames, QStringList{"Prefectural Hospital"});

    // The two flags are independent: row 12 has both, rows 4 and 6 only the boundary.
    struct Case {
        int row;
        bool boundary, terminus;
    };
    // The free stops give way to 170 at stop 4; 170 grows to 200 for ticket 1 at stop 6.
    const Case cases[] = {{1, false, false}, {2, false, false}, {4, true, false},
                          {5, false, false}, {6, true, false},  {12, true, true}};
    for (const Case& c : cases) {
        const LcdStop stop = stopOf(io, c.row);
        EXPECT_EQ(stop.fareBoundary, c.boundary) << c.row;
        EXPECT_EQ(stop.terminus, c.terminus) << c.row;
    }
    // The start section marks no change, whatever came before it.
    EXPECT_FALSE(FaresChangeAt(io.fareTable(), 4, 4));
}

// The samples' LCD data files: canonical, fitting their routes, route 1 by a rule and 301 by a table.
TEST(LcdFares, SampleDataFiles)
{
    struct Case {
        int route;
        int row;
        bool byRule;
    };
    for (const Case c : {Case{1, 4, true}, Case{25, 30, true}, Case{301, 150, false}}) {
        const DataIo io = sample(c.route, 1);
        const FilePath path = LcdExtraPath(TARVELO_SAMPLES_DIR "/", QString::number(c.route));
        QFile file(path.shown());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.route;
        // The raw bytes are kept so that loading and writing again can be compared byte for byte:
        // a file in any other layout fails, even with the same contents.
        const QByteArray bytes = file.readAll();
        const LcdExtraLoad load = LoadLcdExtra(path);
        ASSERT_TRUE(load.error.isEmpty()) << load.error.toStdString();
        EXPECT_EQ(WriteLcdExtra(load.extra), bytes) << c.route;
        EXPECT_EQ(load.extra.rule.has_value(), c.byRule);
        EXPECT_EQ(int(load.extra.names.size()), io.RowCount);
        const LcdStop stop = stopOf(io, c.row, load.extra);
        EXPECT_FALSE(stop.secondNames.isEmpty());
        for (const LcdFare& fare : stop.fares) {
            // A dark cell has a cash fare of 0 and needs no IC text. Free rides are not dark, so
            // they need one too.
            if (!fare.dark) {
                EXPECT_FALSE(fare.ic.isEmpty()) << c.route << " ticket " << fare.ticketNo;
            }
        }
    }
}

} // namespace
} // namespace tarvelo::lcd
