// lcd_fit.h: whether a route's LCD data fits the route it lies beside (hy3tool check).
#pragma once

#include "fare/fare_table.h"
#include "lcd/lcd_extra.h"

#include <QStringList>

namespace tarvelo::lcd {

// What does not fit, one text each: a stop or an IC row beyond the route's rowCount stops; with an
// IC table, a stop without an IC row, or a row with fewer fares than the ticket numbers in use there.
QStringList LcdExtraFaults(const LcdExtra& extra, const FareTable& table, int rowCount);

} // namespace tarvelo::lcd
