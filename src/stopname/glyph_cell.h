// glyph_cell.h: draws one unit of a stop name into the 16 × 16 scratch cell, black on white, unsmoothed.
#pragma once

#include "stopname/font_mode.h"

#include <QByteArray>
#include <QImage>

namespace tarvelo::stopname {

inline constexpr int kCellSize = 16;

// A white 16 × 16 cell.
QImage blankScratchCell();

// Draws the CP932 text with the top-left corner of its first character at (dx, dy): a
// full-width character takes the whole cell, two half-width characters sit side by side.
// Characters come from the 16-dot bitmap faces; one that they lack (or all of them, where
// the faces are not installed) is drawn from the IPA outline faces at 16 px, unsmoothed.
void drawUnitInCell(QImage& cell, const QByteArray& cp932, ChimeiFace face, bool bold, int dx, int dy);

} // namespace tarvelo::stopname
