// lcd_fares.cpp: the ticket numbers in use, their cash and IC texts, the pages and the next-stop texts.
#include "lcd/lcd_fares.h"

#include "fare/late_night.h"
#include "fare/route_setting.h"

#include <algorithm>

namespace tarvelo::lcd {
namespace {

// Turns a fare table row into the texts the LCD shows. LcdStopAt drives the rest: it takes the
// names, asks FaresChangeAt for the boundary mark, then walks the range from TicketNumbersInUse to
// build one LcdFare per number, which LcdStop::page later cuts into pages.
constexpr int kTicketNumbers = 84;

} // namespace

TicketRange TicketNumbersInUse(const FareTable& table, int row, int sectionNo)
{
    int last = 0;
    // The largest number so far counts, not this row's own, so the range never shrinks along the
    // route. With section 5 and numbers only up to 3 it is {5, 3}, which is empty.
    for (int r = 1; r <= row; ++r)
        last = std::max<int>(last, table[r].TicketNo);
    return {std::max(sectionNo, 1), std::min(last, kTicketNumbers)};
}

int PageCount(int numbers)
{
    // Rounds up: 31 numbers give 60 / 30 = 2 pages, and 0 give 29 / 30 = 0, raised to 1.
    return std::max(1, (numbers + kFaresPerPage - 1) / kFaresPerPage);
}

QString FareText(int yen)
{
    if (yen == 0)
        return {};
    if (yen == -1)
        return QStringLiteral("無料");
    return QString::number(yen);
}

bool FaresChangeAt(const FareTable& table, int row, int sectionNo)
{
    if (row <= 1 || row <= sectionNo)
        return false;
    // The range of the row before, so a ticket number that first appears at this row is not a
    // change.
    const TicketRange before = TicketNumbersInUse(table, row - 1, sectionNo);
    for (int t = before.first; t <= before.last; ++t) {
        if (table[row].Values[t] != table[row - 1].Values[t])
            return true;
    }
    return false;
}

int LcdStop::pageCount() const
{
    return PageCount(int(fares.size()));
}

std::span<const LcdFare> LcdStop::page(int p) const
{
    // With 70 fares, page 5 becomes 5 % 3 = 2, starting at fare 60 and holding 10. The span points
    // into fares and must not outlive it.
    const size_t first = size_t(p % pageCount()) * kFaresPerPage;
    if (first >= fares.size())
        return {};
    return std::span<const LcdFare>(fares).subspan(first, std::min<size_t>(kFaresPerPage, fares.size() - first));
}

LcdStop LcdStopAt(const LcdStopInput& in)
{
    LcdStop stop;
    const FareRow& row = in.table[in.row];
    stop.route = RouteBaseName(in.routeText);
    stop.destination = in.table[in.rowCount].Name;
    stop.name = row.Name;
    if (const auto names = in.extra.names.find(in.row); names != in.extra.names.end()) {
        for (const QString& name : {names->second.english, names->second.chinese, names->second.korean}) {
            if (!name.isEmpty())
                stop.secondNames << name;
        }
    }
    stop.fareBoundary = FaresChangeAt(in.table, in.row, in.sectionNo);
    stop.terminus = in.row == in.rowCount;
    stop.hasIc = in.extra.hasIc();
    const TicketRange used = TicketNumbersInUse(in.table, in.row, in.sectionNo);
    // The late-night step comes last: the IC fare and the dark flag are worked out from the
    // table's own cash fare.
    const auto shown = [&](int yen) { return FareText(in.lateNight ? LateNightYen(yen) : yen); };
    for (int t = used.first; t <= used.last; ++t) {
        const int cash = row.Values[t];
        LcdFare fare{t, shown(cash), {}, cash == 0};
        if (stop.hasIc) {
            if (const std::optional<int> ic = in.extra.IcFare(in.row, t, cash))
                fare.ic = shown(*ic);
        }
        stop.fares.push_back(std::move(fare));
    }
    return stop;
}

} // namespace tarvelo::lcd
