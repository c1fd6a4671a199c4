// window_region.h: the board's rounded window outline.
#pragma once

#include <QRect>
#include <QRegion>

namespace tarvelo::board {

// A rounded rectangle over the client rectangle with a 2 × 2 corner ellipse: the one pixel at
// each corner falls outside, everything else is inside.
QRegion RoundRectRegion(const QRect& client);

} // namespace tarvelo::board
