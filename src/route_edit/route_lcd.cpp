// route_lcd.cpp: the LCD data moved between NNlcd.csv's rows and the route's stops, and what a save does to the file.
#include "route_edit/route_lcd.h"

#include <QFileInfo>

#include <algorithm>

namespace tarvelo {
namespace {

// Converts between the records of NNlcd.csv, numbered by row from 1, and the LCD names, IC fares
// and IC choice held in a route. LcdExtraOf() builds the file's view of the stops, and
// PlanLcdFile() compares that view with the file on disk to choose between leaving, writing and
// removing it. The plan is only returned; the file is not changed here. The ticket helpers work
// out one stop's IC row from its cash fares.
bool hasNames(const lcd::StopNames& n)
{
    return !n.english.isEmpty() || !n.chinese.isEmpty() || !n.korean.isEmpty();
}

template <class Map>
void dropBeyond(Map& map, int rows)
{
    // Keys are rows counted from 1, so with rows = 3 the records 1 to 3 stay and those from 4 on
    // go.
    map.erase(map.upper_bound(rows), map.end());
}

} // namespace

void ApplyLcdExtra(const lcd::LcdExtra& extra, RouteData& route)
{
    const int rows = int(route.stops.size());
    for (const auto& [row, names] : extra.names) {
        if (row <= rows)
            route.stops[size_t(row - 1)].lcdNames = names;
    }
    for (const auto& [row, fares] : extra.icTable) {
        if (row <= rows)
            route.stops[size_t(row - 1)].icFares = fares;
    }
    // A rule wins over table rows when both are given; with neither, route.ic keeps the value it
    // had.
    if (extra.rule)
        route.ic = {extra.rule->kind == lcd::IcRuleKind::Less ? IcFares::Less : IcFares::Floor10Less, extra.rule->yen};
    else if (!extra.icTable.empty())
        route.ic = {IcFares::Table, 0};
}

lcd::LcdExtra LcdExtraOf(const RouteData& route)
{
    lcd::LcdExtra extra;
    for (size_t i = 0; i < route.stops.size(); ++i) {
        const RouteStop& stop = route.stops[i];
        if (hasNames(stop.lcdNames))
            extra.names.emplace(int(i + 1), stop.lcdNames);
        // IC rows still on the stops while the choice is not the table stay out of the file.
        if (route.ic.kind == IcFares::Table && !stop.icFares.empty())
            extra.icTable.emplace(int(i + 1), stop.icFares);
    }
    if (route.ic.byRule())
        extra.rule = lcd::IcRule{route.ic.kind == IcFares::Less ? lcd::IcRuleKind::Less : lcd::IcRuleKind::Floor10Less, route.ic.yen};
    return extra;
}

lcd::LcdExtra LcdExtraWithin(lcd::LcdExtra extra, int rows)
{
    dropBeyond(extra.names, rows);
    dropBeyond(extra.icTable, rows);
    return extra;
}

std::optional<QString> LcdNameFault(const QString& name)
{
    if (name.contains(u','))
        return QStringLiteral("NNlcd.csv の名前にカンマ（,）は使えません");
    if (name.contains(u'\n') || name.contains(u'\r'))
        return QStringLiteral("NNlcd.csv の名前に改行は使えません");
    return std::nullopt;
}

int LastTicketInUse(const std::vector<RouteStop>& stops, size_t row)
{
    // Ticket numbers 1, 0 and 3 on the first three stops give 3 for row 2.
    int last = 0;
    for (size_t i = 0; i <= row && i < stops.size(); ++i)
        last = std::max<int>(last, stops[i].ticketNo);
    return std::min(last, kFareDataColumns);
}

std::vector<std::int16_t> IcRowFromCash(const RouteStop& stop, int lastTicket, const lcd::IcRule& rule)
{
    lcd::LcdExtra byRule;
    byRule.rule = rule;
    std::vector<std::int16_t> row;
    // Index 0 of the result is ticket 1; a lastTicket of 0 gives an empty row.
    for (int ticket = 1; ticket <= lastTicket; ++ticket)
        row.push_back(std::int16_t(*byRule.IcFare(1, ticket, stop.fare(ticket))));
    return row;
}

LcdFilePlan PlanLcdFile(const RouteData& route, const QString& path)
{
    const lcd::LcdExtra now = LcdExtraOf(route);
    LcdFilePlan plan;
    const bool there = QFileInfo::exists(path);
    if (there) {
        const lcd::LcdExtraLoad load = lcd::LoadLcdExtra(FilePath(path));
        if (!load.error.isEmpty())
            plan.unreadable = load.error;
        // A file that already says what the route says stays as it is, byte for byte.
        else if (LcdExtraWithin(load.extra, int(route.stops.size())) == now)
            return plan;
    }
    // With nothing to store, a readable file is to be removed, but one that did not parse is left
    // alone. With data to store, even the unparsed file is to be written over, and plan.unreadable
    // tells the caller so.
    if (!now.hasIc() && now.names.empty()) {
        plan.action = there && plan.unreadable.isEmpty() ? LcdFilePlan::Remove : LcdFilePlan::Leave;
        return plan;
    }
    plan.action = LcdFilePlan::Write;
    plan.bytes = lcd::WriteLcdExtra(now);
    return plan;
}

} // namespace tarvelo
