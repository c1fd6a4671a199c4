// bitmap_faces.h: the 16-dot bitmap faces that stand in for the fare board's fonts, read with FreeType.
#pragma once

#include "stopname/font_mode.h"

#include <QImage>
#include <cstdint>

namespace tarvelo::stopname {

// Draws one character in black into the cell with the top-left corner of its 16-dot box at
// (x, y); pixels outside the cell are dropped. A full-width character is given by its
// JIS X 0208 code, a half-width one by its byte. False when the face is not installed or has
// no glyph for the code, so that the caller can draw it another way.
bool drawBitmapGlyph(QImage& cell, int x, int y, ChimeiFace face, bool bold, bool fullWidth, std::uint16_t code);

} // namespace tarvelo::stopname
