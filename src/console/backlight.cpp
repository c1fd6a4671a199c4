// backlight.cpp: the console's backlight buttons, whose mode every board takes.
#include "console/frm_ctl.h"

#include "board/fare_board.h"

#include <QPushButton>

namespace tarvelo::console {

OpResult frmCtl::SetBacklight(int mode)
{
    if (mode < 0 || mode > 2)
        return OpResult::Invalid;
    // A refusal returns here, before the button or any board has changed.
    if (const OpResult admitted = admit(Option4(mode)); admitted != OpResult::Done)
        return admitted;
    Option4(mode)->setChecked(true);
    // Checking a button from code emits no clicked signal, so the handler is called directly to
    // pass the mode to the boards.
    Option4_Click(qint16(mode));
    return OpResult::Done;
}

qint16 frmCtl::backlightMode() const
{
    for (qint16 m = 0; m < 2; ++m) {
        if (Option4(m)->isChecked())
            return m;
    }
    // Mode 2 is inferred, so it is also the answer when no button is checked.
    return 2;
}

void frmCtl::Option4_Click(qint16 mode)
{
    if (mode < 0 || mode > 2)
        return;
    for (board::FareBoard* board : boards_)
        board->SetBacklight(mode);
}

} // namespace tarvelo::console
