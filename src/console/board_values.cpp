// board_values.cpp: fares from the start section, the late-night double, then the information digits in order.
#include "console/board_values.h"

#include "fare/late_night.h"
#include "options/option_store.h"

#include <algorithm>
#include <limits>

namespace tarvelo::console {
namespace {

bool ticked(const OptionStore& options, QStringView name)
{
    return options.state(name) == 1;
}

int positionPlusOne(const OptionStore& options, QStringView name)
{
    // A state of -1 becomes 0, which place() drops as a cell and BoardValues() rejects as a
    // column.
    return options.state(name) + 1;
}

void place(CellValues& cells, int cell, DigitValue value)
{
    // Cells count from 1, so index 0 is never written; a cell outside the range is silently
    // ignored.
    if (cell >= 1 && cell <= board::kCellCount)
        cells[size_t(cell)] = std::move(value);
}

} // namespace

DigitValue LateNightFare(std::int16_t fare)
{
    const qint32 doubled = LateNightYen(fare);
    // A fare of 16000 gives 32000 and returns as qint16; 20000 gives 40000, above 32767, and
    // returns as qint32.
    if (doubled < std::numeric_limits<qint16>::min() || doubled > std::numeric_limits<qint16>::max())
        return doubled;
    return qint16(doubled);
}

InfoDigits InfoDigitsFrom(const OptionStore& options)
{
    InfoDigits info;
    info.stopOrder = ticked(options, u"Check3(0)");
    info.countFromZero = ticked(options, u"Check3(4)");
    info.stopOrderCell = positionPlusOne(options, u"Combo4(0)");
    info.ticketNo = ticked(options, u"Check3(1)");
    info.ticketNoCell = positionPlusOne(options, u"Combo4(1)");
    info.routeNo = ticked(options, u"Check3(2)");
    info.routeNoCell = positionPlusOne(options, u"Combo4(2)");
    info.dataColumn = ticked(options, u"Check3(3)");
    info.dataColumnCell = positionPlusOne(options, u"Combo4(3)");
    info.column = positionPlusOne(options, u"Combo4(4)");
    return info;
}

// Only the fares are doubled at late night; the data column's digit comes from the row as it
// stands.
CellValues BoardValues(const StopDisplay& stop, const InfoDigits& info)
{
    CellValues cells;
    // A section below 1 starts at cell 1; one beyond the last cell writes no fares. Cells before
    // the start keep their default value.
    for (int i = std::max(stop.sectionNo, 1); i <= board::kCellCount; ++i) {
        const std::int16_t fare = stop.row.Values[i];
        cells[size_t(i)] = stop.lateNight ? LateNightFare(fare) : DigitValue(fare);
    }
    // Each later place() overwrites an earlier one: with stop order and route number both on cell
    // 5, the route remains. Counting from zero shows row 1 as 0.
    if (info.stopOrder)
        place(cells, info.stopOrderCell, qint16(info.countFromZero ? stop.n - 1 : stop.n));
    if (info.ticketNo)
        place(cells, info.ticketNoCell, stop.row.TicketNo);
    if (info.routeNo)
        place(cells, info.routeNoCell, stop.routeText);
    // a list left without a selection names no cell or no column: that digit is not shown
    if (info.dataColumn && info.column >= 1)
        place(cells, info.dataColumnCell, stop.row.Values[info.column]);
    return cells;
}

} // namespace tarvelo::console
