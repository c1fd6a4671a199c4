// degit_dblclick.cpp: the board's answer to a double-click on a fare cell, the digit settings for every cell.
#include "board/board_layout.h"
#include "board/form1.h"
#include "board/show_set_dlg.h"
#include "digit/m_degit.h"

namespace tarvelo::board {

void Form1::Degit_DblClick(int k)
{
    M_Degit* clicked = degit_.at(k);
    if (!clicked->UserSet())
        return;
    if (console_)
        console_->setEnabled(false);
    if (ShowSetDlg(*clicked) == 1) {
        const qint16 shift = clicked->Shift();
        const qint16 fillZero = clicked->FillZero();
        const qint16 zeroMode = clicked->ZeroMode();
        // The whole board always shows numbers one way; each cell's setters fold the values.
        for (int j = 1; j <= kCellCount; ++j) {
            M_Degit* cell = degit_[j];
            const DigitValue value = cell->Value();
            cell->setShift(shift);
            cell->setFillZero(fillZero);
            cell->setZeroMode(zeroMode);
            cell->setValue(value);
        }
    }
    if (console_)
        console_->setEnabled(true);
}

} // namespace tarvelo::board
