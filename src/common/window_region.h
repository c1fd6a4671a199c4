// window_region.h: the rounded window outline of the board and of the console's keys.
#pragma once

#include <QRect>
#include <QRegion>

namespace tarvelo {

// A rounded rectangle over the client rectangle with a 2 × 2 corner ellipse: the one pixel at
// each corner falls outside, everything else is inside.
QRegion RoundRectRegion(const QRect& client);

} // namespace tarvelo
