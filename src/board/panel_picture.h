// panel_picture.h: the built-in panel picture shipped with the board, and the icon made from it.
#pragma once

#include <QIcon>
#include <QImage>

namespace tarvelo::board {

// The 736 × 307 face of the board, from the program's resources.
QImage BuiltInPanel();

// The window icon: the top-left corner of the panel with its first fare cells lit.
QIcon BoardIcon(const QImage& panel);

} // namespace tarvelo::board
