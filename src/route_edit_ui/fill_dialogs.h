// fill_dialogs.h: the dialogs of the fare helpers: the distance rule, the fare zones and the IC fares from cash.
#pragma once

#include "lcd/lcd_extra.h"
#include "route_edit/route_data.h"
#include "route_edit/route_fill.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace tarvelo {

// The rule typed, or nullopt when the dialog was cancelled.
std::optional<DistanceFares> AskDistanceFares(QWidget* parent);
// The zone boundaries ticked among the stops and the zone fares typed ("150 220 290": across
// 0, 1, 2 or more boundaries).
std::optional<ZoneFares> AskZoneFares(QWidget* parent, const std::vector<RouteStop>& stops);

// The IC choices as the fares page names them, in the order of IcFares.
QStringList IcChoiceTexts();
// The rule the IC table is worked out from the cash fares by ("現金から作成...").
std::optional<lcd::IcRule> AskIcFromCash(QWidget* parent);

// The fares of a zone fare text: whole numbers split by blanks or commas; nullopt for anything else.
std::optional<std::vector<int>> ZoneFaresOf(const QString& text);

} // namespace tarvelo
