// fill_dialogs.h: the dialogs of the fare helpers: the distance rule and the fare zones.
#pragma once

#include "route_edit/route_fill.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace tarvelo {

// The rule typed, or nullopt when the dialog was cancelled.
std::optional<DistanceFares> AskDistanceFares(QWidget* parent);
// The zone boundaries ticked among the stops and the zone fares typed ("150 220 290": across
// 0, 1, 2 or more boundaries).
std::optional<ZoneFares> AskZoneFares(QWidget* parent, const std::vector<RouteStop>& stops);

// The fares of a zone fare text: whole numbers split by blanks or commas; nullopt for anything else.
std::optional<std::vector<int>> ZoneFaresOf(const QString& text);

} // namespace tarvelo
