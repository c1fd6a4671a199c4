// route_fill.h: the fare helpers: fares worked out from distances or from fare zones, written as one table.
#pragma once

#include "route_edit/route_data.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarvelo {

// A base fare up to a distance, then a step for every kilometre begun beyond it.
struct DistanceFares {
    int baseFare = 0;
    double baseKm = 0;
    int stepFare = 0;
};

// Zones start at the marked stops (the first stop always starts zone 1); fares[n] is the fare
// across n zone boundaries, the last one for all beyond.
struct ZoneFares {
    std::vector<int> boundaryStops; // 0-based stops that begin a new zone
    std::vector<int> fares;
};

// The fare table of each rule, with the fares of every ticket number some stop issues: for a
// stop at or after the one that issues it, the fare between the two; before it, 0. Columns of
// ticket numbers that no stop issues keep their values. Nullopt with `why` when the rule cannot
// be applied (a stop without a distance, no zone fares).
std::optional<std::vector<RouteStop>> FillByDistance(std::vector<RouteStop> stops, const DistanceFares& rule, QString* why);
std::optional<std::vector<RouteStop>> FillByZones(std::vector<RouteStop> stops, const ZoneFares& rule, QString* why);

} // namespace tarvelo
