// ticket_values_test.cpp: the date and time texts the program passes, the company chosen, the barcode numbering and its range.
#include "companion/ticket/ticket_values.h"
#include "ticket_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace companion::ticket;
using companion::test::parsed;

TEST(TicketDate, ReadsBothFormsOfTheProgram)
{
    // Dashes go with month first and slashes with year first; the two may not be mixed. One-digit
    // months and outer spaces are accepted, a two-digit year is not, and the day must exist: 29
    // February passes in 2024 and fails in 2023.
    const struct {
        const char* text;
        QDate date; // invalid: refused
    } cases[] = {
        {"04-05-2024", QDate(2024, 4, 5)},  // the current date, as the display update writes it
        {"2024/04/05", QDate(2024, 4, 5)},  // the fixed date of the options
        {"2024/4/5", QDate(2024, 4, 5)},
        {" 12-31-1999 ", QDate(1999, 12, 31)},
        {"02-29-2024", QDate(2024, 2, 29)},
        {"02-29-2023", QDate()},
        {"13-01-2024", QDate()},
        {"2024-04-05", QDate()},
        {"04/05/2024", QDate()},
        {"04-05-24", QDate()},
        {"04-05-2024-1", QDate()},
        {"0x-05-2024", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> d = parseTicketDate(QString::fromLatin1(c.text));
        // A refused text becomes an invalid QDate, which equals the invalid date in the table.
        EXPECT_EQ(d.value_or(QDate()), c.date) << c.text;
    }
}

TEST(TicketTime, ReadsHoursMinutesAndSeconds)
{
    EXPECT_EQ(parseTicketTime(QStringLiteral("08:15:30")), QTime(8, 15, 30));
    // Seconds may be missing and are then zero, but hours and minutes are both required.
    EXPECT_EQ(parseTicketTime(QStringLiteral("23:59")), QTime(23, 59));
    for (const char* bad : {"24:00:00", "08:60:00", "8", "08:15:30:00", "08-15-30", "", "a8:15"})
        EXPECT_FALSE(parseTicketTime(QString::fromLatin1(bad))) << bad;
}

// The first company sets no direction and takes the ticket's 1; the second has its own, 2. The
// limits 999 and 120 are both three digits long, which sets the padding of route and stop.
const QByteArray kTwoCompanies = R"([ticket]
format = 1
width = 100
height = 50
max_route = 999
stop_from = 5
stop_to = 120
direction = 1
barcode_mode = 2
[company]
name = 北浜交通
[company]
name = みなと観光バス
direction = 2
)";

TEST(TicketValues, CompanyByIndexOrTheFirst)
{
    const TicketPlugin plugin = parsed(kTwoCompanies);
    // No choice and indexes past the two companies give the first one.
    for (int index : {-1, 0, 2, 99})
        EXPECT_EQ(chosenCompany(plugin, index), &plugin.companies[0]) << index;
    // The result points into the plug-in's own list, so addresses are compared and the plug-in
    // must outlive it.
    EXPECT_EQ(chosenCompany(plugin, 1), &plugin.companies[1]);
    // Without companies there is no first to fall back on, so callers must expect null.
    EXPECT_EQ(chosenCompany(TicketPlugin{}, 0), nullptr);
}

TEST(TicketValues, NumberingByModeWithTheCompanysDirection)
{
    // Not const, since the barcode mode is changed below.
    TicketPlugin plugin = parsed(kTwoCompanies);
    const DrawArgs first{{}, {}, {}, 25, 7, 8, 0};
    const DrawArgs second{{}, {}, {}, 25, 7, 8, 1};
    // Route padded to the digits of 999, the direction flag, the stop padded to those of 120.
    EXPECT_EQ(resolveFields(plugin, first).numbering, QStringLiteral("0251008"));
    // Route 25, direction 2 and stop 8 become 025, 2 and 008.
    EXPECT_EQ(resolveFields(plugin, second).numbering, QStringLiteral("0252008"));
    EXPECT_EQ(resolveFields(plugin, second).direction, 2);
    EXPECT_EQ(resolveFields(plugin, second).company, QStringLiteral("みなと観光バス"));
    // Mode 1 leaves only the padded stop; route and direction drop out.
    plugin.header.barcodeMode = 1;
    EXPECT_EQ(resolveFields(plugin, first).numbering, QStringLiteral("008"));
}

TEST(TicketValues, BarcodesOnlyWithinTheRouteAndStopRanges)
{
    const TicketHeader h = parsed(kTwoCompanies).header;
    // Both ends of each range print: 1 and 999 for the route, 5 and 120 for the stop. Each refused
    // case breaks one limit only, so a check that is lost shows up by itself.
    const struct {
        int route, stop;
        bool print;
    } cases[] = {
        {1, 5, true}, {999, 120, true}, {0, 50, false}, {1000, 50, false}, {25, 4, false}, {25, 121, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(barcodesPrint(h, {{}, {}, {}, c.route, 1, c.stop, -1}), c.print) << c.route << " " << c.stop;
}

} // namespace
