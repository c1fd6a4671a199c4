// board_icon.h: the board's window icon, made from its panel picture.
#pragma once

#include <QIcon>
#include <QImage>

namespace tarvelo::board {

// The top-left corner of the panel with its first fare cells lit, at the panel's pixel ratio,
// in the usual icon sizes up to the corner's own size in device pixels (128 at ratio 1).
QIcon BoardIcon(const QImage& panel);

} // namespace tarvelo::board
