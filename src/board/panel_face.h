// panel_face.h: draws the board's built-in panel picture, the face behind the fare cells.
#pragma once

#include <QImage>

namespace tarvelo::board {

// A 736 × 307 picture: a light grey-green frame around a black grid of 7 × 12 positions, each a
// black label band over an unlit grey four-digit field, placed where the board puts its labels
// and cells. It is drawn in the device pixels of a ratio and carries it, every straight edge on
// a whole device pixel.
QImage DrawPanelFace(qreal ratio);

} // namespace tarvelo::board
