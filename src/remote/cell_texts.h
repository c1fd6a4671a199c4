// cell_texts.h: what the board's fare cells show, as texts for a remote caller.
#pragma once

#include <QStringList>

namespace tarvelo::board {
class Form1;
}

namespace tarvelo::remote {

// The characters lit in fare cells 1..84, in order, without the unlit positions; "" for a
// blank cell. The cells' own zero display, zero fill and shift apply, as on the board.
QStringList CellTexts(const board::Form1& board);

} // namespace tarvelo::remote
