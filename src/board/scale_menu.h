// scale_menu.h: the board's right-button menu, where the user chooses the scale of the next start.
#pragma once

#include <QMenu>

namespace tarvelo::board {

// A menu with the submenu "表示倍率": one checkable item per scale choice, the remembered one
// checked, and a note that a choice applies at the next start. Choosing an item remembers it.
QMenu* BoardContextMenu(QWidget* parent);

} // namespace tarvelo::board
