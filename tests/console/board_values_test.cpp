// board_values_test.cpp: what a display update writes: fares from the start section, the late-night fare,
// information digits, and the ticket's date.
#include "console/board_values.h"
#include "console/ticket_date.h"

#include "options/option_store.h"

#include "../board/qstring_printer.h"
#include "../fare/fare_fixture.h"
#include "common/recording_sink.h"
#include "fare/data_io.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo::console {
namespace {

// Checks the values a display update computes for the board's cells, without any window.
// BoardValuesTest loads one route into a DataIo, takes the row of stop 3 and passes it through
// BoardValues, so each expected number can be worked out from the stop and the cell. Settings
// reach that call as an InfoDigits, filled by hand or read from an OptionStore through
// InfoDigitsFrom. The late-night doubling and the ticket's date are plain functions and are tested
// without the fixture.
TEST(LateNightFare, DoublesEveryFareButTheMarker)
{
    const struct {
        qint16 fare;
        // The type is part of the expectation: 2 * 16383 = 32766 still fits qint16, while 2 *
        // 16384 = 32768 needs qint32. Only -1 is the marker; -2 doubles like a fare.
        DigitValue shown;
    } cases[] = {
        {230, qint16(460)},
        {0, qint16(0)},
        {-1, qint16(-1)},
        {-2, qint16(-4)},
        {16383, qint16(32766)},
        {16384, qint32(32768)},   // beyond 16 bits: the true value, not -32768
        {32767, qint32(65534)},
        {-16385, qint32(-32770)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LateNightFare(c.fare), c.shown) << c.fare;
}

class BoardValuesTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so row() never indexes a table
    // that failed to load.
    void SetUp() override
    {
        // Stop 3 of a route whose column k at stop i holds 100 * i + k.
        ASSERT_TRUE(io.LoadFareFile(test::writeFile(dir, "r.hy3", test::fareFile(4)), 1));
    }
    const FareRow& row() const { return io.fareTable()[3]; }
    // Stop number 3 goes in beside its row, so a stop-order digit reads 3, or 2 when counted from
    // zero.
    CellValues show(int sectionNo, const InfoDigits& info = {}, bool lateNight = false)
    {
        return BoardValues({row(), 3, sectionNo, route, lateNight}, info);
    }

    RecordingSink sink;
    QTemporaryDir dir;
    DataIo io;
    QString route = QStringLiteral("00012");
};

// With section 5, cells 1 to 4 stay empty and cell 84 shows 300 + 84 = 384, or 768 at late night.
// Section 90 lies past the last cell, so no fare is left.
TEST_F(BoardValuesTest, FaresFromTheStartSectionOn)
{
    const CellValues cells = show(5);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(cells[size_t(k)].has_value()) << k;
    for (int k = 5; k <= 84; ++k)
        EXPECT_EQ(cells[size_t(k)], DigitValue(qint16(300 + k))) << k;
    EXPECT_EQ(show(5, {}, true)[84], DigitValue(qint16(2 * 384)));
    for (const auto& c : show(90))
        EXPECT_FALSE(c.has_value());
}

// Section 90 keeps the fares out, so what shows is information digits alone. Cell 10 is claimed
// twice and the later data column wins with 300 + 100 = 400; once it is off, the ticket number 3
// appears. The route stays text to keep its leading zeros.
TEST_F(BoardValuesTest, InformationDigitsFollowTheFaresInOrder)
{
    InfoDigits info;
    info.stopOrder = true;
    info.countFromZero = true;
    info.stopOrderCell = 84;
    info.ticketNo = true;
    info.ticketNoCell = 10;
    info.routeNo = true;
    info.routeNoCell = 1;
    info.dataColumn = true;
    info.dataColumnCell = 10; // over the ticket number
    info.column = 100;
    const CellValues cells = show(90, info);
    EXPECT_EQ(cells[84], DigitValue(qint16(2)));
    EXPECT_EQ(cells[10], DigitValue(qint16(400)));
    EXPECT_EQ(cells[1], DigitValue(QStringLiteral("00012")));
    info.dataColumn = false;
    info.countFromZero = false;
    // From section 1 on, cells 10 and 84 would hold the fares 310 and 384; the digits replace
    // them.
    EXPECT_EQ(show(1, info)[10], DigitValue(qint16(3)));
    EXPECT_EQ(show(1, info)[84], DigitValue(qint16(3)));
}

// List entries count from 0, so entry 9 means cell 10 and entry 99 means column 100. The column is
// read even though its box is not ticked.
TEST_F(BoardValuesTest, OptionsPlaceTheDigitsOnlyWhenTicked)
{
    OptionStore options;
    options.setState(u"Check3(1)", 1);
    options.setState(u"Combo4(1)", 9);
    options.setState(u"Combo4(4)", 99);
    const InfoDigits info = InfoDigitsFrom(options);
    EXPECT_TRUE(info.ticketNo);
    EXPECT_EQ(info.ticketNoCell, 10);
    EXPECT_FALSE(info.dataColumn);
    EXPECT_EQ(info.column, 100);
    EXPECT_EQ(show(90, info)[10], DigitValue(qint16(3)));
}

// A list state of -1 means nothing is selected; a ticked box then has no cell to write to, and the
// result equals one with no information digits.
TEST_F(BoardValuesTest, ListsWithoutASelectionShowNoDigit)
{
    OptionStore options;
    for (QStringView box : {u"Check3(0)", u"Check3(1)", u"Check3(2)", u"Check3(3)"})
        options.setState(box, 1);
    for (QStringView list : {u"Combo4(0)", u"Combo4(1)", u"Combo4(2)", u"Combo4(3)", u"Combo4(4)"})
        options.setState(list, -1);
    EXPECT_EQ(show(1, InfoDigitsFrom(options)), show(1));

    // a cell chosen for a column that is not: the cell keeps its fare
    options.setState(u"Combo4(3)", 4);
    EXPECT_EQ(show(1, InfoDigitsFrom(options))[5], DigitValue(qint16(305)));
}

TEST(TicketDate, EachModeGivesItsDate)
{
    // Month and day differ, so a swapped order would show. The fixed text is passed through as it
    // is, slashes included.
    const QDate today(2026, 4, 5);
    const QString fixed = QStringLiteral("2008/04/05");
    EXPECT_EQ(HeldDateFor(TicketDateMode::Today, fixed, today), "04-05-2026");
    EXPECT_EQ(HeldDateFor(TicketDateMode::HeldDate, fixed, today), "04-05-2026");
    EXPECT_EQ(HeldDateFor(TicketDateMode::Fixed, fixed, today), fixed);
    // The held date stays what route setting took, also on a later day.
    EXPECT_EQ(TicketDateText(TicketDateMode::HeldDate, "12-31-2025", fixed, today), "12-31-2025");
    EXPECT_EQ(TicketDateText(TicketDateMode::Today, "12-31-2025", fixed, today), "04-05-2026");
    EXPECT_EQ(TicketDateText(TicketDateMode::Fixed, "12-31-2025", fixed, today), fixed);
    OptionStore options;
    EXPECT_EQ(TicketDateModeFrom(options), TicketDateMode::Today);
    options.setState(u"Option4(1)", -1);
    EXPECT_EQ(TicketDateModeFrom(options), TicketDateMode::HeldDate);
    // Option4(1) is still set from the step above, and Fixed must win all the same.
    options.setState(u"Option4(2)", -1);
    EXPECT_EQ(TicketDateModeFrom(options), TicketDateMode::Fixed);
}

} // namespace
} // namespace tarvelo::console
