// route_checks.h: the route checked as the board will meet its files, each problem with the stop and column it lies in.
#pragma once

#include "route_edit/route_data.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarvelo {

// Which page of the editor a problem lies on.
enum class RoutePage { Stops, Fares, Announcements };

struct RouteProblem {
    RoutePage page;
    int row = -1;     // 0-based stop or announcement line; -1 for the whole route
    int column = -1;  // the page's column (data column on the stops page, counting on past 150 for the LCD's names; ticket number on the fares page); -1 for the row
    QString text;
    // The board would not take the files, or they cannot be written: saving is refused.
    bool refusesSave = false;
    bool icGrid = false; // a fares page problem of the IC table rather than the cash fares
};

// The route number as the board looks it up: at most five digits without leading zeros.
bool IsRouteNumber(const QString& route);

// Why a stop name cannot be written as it reads (no CP932 form, or bytes that read back as
// another name), or nullopt for a good one.
std::optional<QString> StopNameFault(const QString& name);
// The same for an announcement's text.
std::optional<QString> TapeTextFault(const QString& text);
// What a fare cell will show of a fare it cannot show as written, or nullopt.
std::optional<QString> FareFault(std::int16_t fare);

// Every problem of the route, in page order, then row, then column.
std::vector<RouteProblem> CheckRoute(const RouteData& route, const QString& routeNumber);

} // namespace tarvelo
