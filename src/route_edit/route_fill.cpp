// route_fill.cpp: filling the fare triangle from a rule, ticket number by ticket number.
#include "route_edit/route_fill.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace tarvelo {
namespace {

// fare(boarding stop, alighting stop) for every pair the board shows.
std::vector<RouteStop> fill(std::vector<RouteStop> stops, const std::function<int(size_t, size_t)>& fare)
{
    // Each ticket number is one fare column, and the first stop with that number is its boarding
    // stop. Later stops repeating the number are not used as origins, and a number no stop issues
    // keeps its column as it was.
    for (int ticket = 1; ticket <= kFareDataColumns; ++ticket) {
        const auto issuer = std::find_if(stops.begin(), stops.end(), [&](const RouteStop& s) { return s.ticketNo == ticket; });
        if (issuer == stops.end())
            continue;
        const size_t from = size_t(issuer - stops.begin());
        for (size_t to = 0; to < stops.size(); ++to) {
            // Stops before the boarding stop get 0, so fare() is only called with to >= from,
            // including the boarding stop itself.
            const int value = to < from ? 0 : fare(from, to);
            // Clamping turns 40000 into 32767 instead of letting it wrap to a negative fare.
            stops[to].setFare(ticket, std::int16_t(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                                std::numeric_limits<std::int16_t>::max())));
        }
    }
    return stops;
}

} // namespace

std::optional<std::vector<RouteStop>> FillByDistance(std::vector<RouteStop> stops, const DistanceFares& rule, QString* why)
{
    // Copied out first, because the stops are moved into fill() while the rule still needs the
    // distances.
    std::vector<double> distance(stops.size());
    for (size_t i = 0; i < stops.size(); ++i) {
        distance[i] = stops[i].distanceKm.value_or(0);
        if (!stops[i].distanceKm) {
            if (why)
                *why = QStringLiteral("停留所%1「%2」の距離がありません").arg(i + 1).arg(stops[i].name);
            return std::nullopt;
        }
    }
    return fill(std::move(stops), [&](size_t from, size_t to) {
        // Distances are typed to the metre; rounding there keeps 2.1 − 0.1 from counting as more than 2 km.
        const double km = std::round((distance[to] - distance[from]) * 1000) / 1000;
        // The absolute value lets distances fall along the route as well as rise.
        const double beyond = std::abs(km) - rule.baseKm;
        // Each started kilometre beyond the base adds a step: with base 2 km at 200 and step 50,
        // 3.2 km leaves 1.2, rounds up to 2 and costs 300. The 1e-9 stops a floating-point
        // remainder from adding a step at exact kilometres.
        return beyond <= 0 ? rule.baseFare : rule.baseFare + rule.stepFare * int(std::ceil(beyond - 1e-9));
    });
}

std::optional<std::vector<RouteStop>> FillByZones(std::vector<RouteStop> stops, const ZoneFares& rule, QString* why)
{
    // An empty table must stop here, since size() - 1 below would wrap around.
    if (rule.fares.empty()) {
        if (why)
            *why = QStringLiteral("区間運賃がありません");
        return std::nullopt;
    }
    // Zones count up from 0 at each boundary stop, by 0-based index: boundaries 2 and 4 over five
    // stops give 0, 0, 1, 1, 2. Index 0 as a boundary has no effect.
    std::vector<int> zone(stops.size(), 0);
    for (size_t i = 1; i < stops.size(); ++i) {
        const bool starts = std::find(rule.boundaryStops.begin(), rule.boundaryStops.end(), int(i)) != rule.boundaryStops.end();
        zone[i] = zone[i - 1] + (starts ? 1 : 0);
    }
    return fill(std::move(stops), [&](size_t from, size_t to) {
        // Zones never decrease and to >= from, so the difference is not negative. Trips longer
        // than the table pay its last fare: two zones apart with fares {170, 200} costs 200.
        return rule.fares[std::min(size_t(zone[to] - zone[from]), rule.fares.size() - 1)];
    });
}

} // namespace tarvelo
