// scale_menu.h: the right-button menu of either board: the scale of the next start, the board kind and the page time.
#pragma once

#include <QMenu>

namespace tarvelo::board {

// A menu with the submenu "表示倍率": one checkable item per scale choice, the remembered one
// checked, and a note that a choice applies at the next start; choosing an item remembers it.
// Then "表示器", the LED board or the LCD, and the LCD's page time: each chosen applies at once
// (BoardChoice) and is remembered.
QMenu* BoardContextMenu(QWidget* parent);

} // namespace tarvelo::board
