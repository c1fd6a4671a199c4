// board_picture.h: the board as a user sees it at one stop, lit fares under numbered labels, as one picture.
#pragma once

#include "board/board_layout.h"
#include "board/form1.h"
#include "common/fonts.h"
#include "digit/m_degit.h"

#include <QImage>
#include <QPixmap>

namespace tarvelo::board::test {

// After start-up, with fares in two of every three cells and the rest blank; the labels in the
// faces the program substitutes for the system's.
inline QImage BoardAtAStop()
{
    registerFontSubstitutions();
    Form1 board;
    board.Form_Load();
    for (int k = 1; k <= kCellCount; ++k)
        if (k % 3 != 0)
            board.Degit(k)->setValue(qint16(150 + 10 * k));
    return board.grab().toImage();
}

} // namespace tarvelo::board::test
