// route_lcd.h: the route's LCD data (NNlcd.csv) as the editor holds it: with each stop, and the IC choice for the route.
#pragma once

#include "lcd/lcd_extra.h"
#include "route_edit/route_data.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarvelo {

// Puts a file's names and IC rows on the stops of their rows (rows beyond the route are left
// out) and its rule or table into the IC choice.
void ApplyLcdExtra(const lcd::LcdExtra& extra, RouteData& route);
// The file's data for the route as it stands now: rows numbered from the stops' order.
lcd::LcdExtra LcdExtraOf(const RouteData& route);
// The file's records for the route's first `rows` rows alone.
lcd::LcdExtra LcdExtraWithin(lcd::LcdExtra extra, int rows);

// Why a name cannot be a field of NNlcd.csv, or nullopt.
std::optional<QString> LcdNameFault(const QString& name);

// The largest ticket number issued at the stops up to `row` (0-based), at most 84: the IC row
// at that stop needs a fare for each number up to it.
int LastTicketInUse(const std::vector<RouteStop>& stops, size_t row);

// The IC row of a stop worked out from its cash fares by a rule, for the ticket numbers in use.
std::vector<std::int16_t> IcRowFromCash(const RouteStop& stop, int lastTicket, const lcd::IcRule& rule);

// What saving does to NNlcd.csv at `path`.
struct LcdFilePlan {
    enum Action { Leave, Write, Remove } action = Leave;
    QByteArray bytes;  // for Write
    QString unreadable; // the reader's message when the file there does not parse
};
LcdFilePlan PlanLcdFile(const RouteData& route, const QString& path);

} // namespace tarvelo
