// backlight.cpp: the console's backlight buttons: each mode's panel picture and ticket-number colour.
#include "console/frm_ctl.h"

#include "board/form1.h"
#include "common/message.h"
#include "console/panel_picture_file.h"
#include "options/option_store.h"

#include <QPushButton>

namespace tarvelo::console {

OpResult frmCtl::SetBacklight(int mode)
{
    if (mode < 0 || mode > 2)
        return OpResult::Invalid;
    if (const OpResult admitted = admit(Option4(mode)); admitted != OpResult::Done)
        return admitted;
    Option4(mode)->setChecked(true);
    Option4_Click(qint16(mode));
    return OpResult::Done;
}

qint16 frmCtl::backlightMode() const
{
    for (qint16 m = 0; m < 2; ++m) {
        if (Option4(m)->isChecked())
            return m;
    }
    return 2;
}

void frmCtl::Option4_Click(qint16 mode)
{
    if (mode < 0 || mode > 2)
        return;
    const OptionStore& options = Options();
    const Colour colour = options.colour(QStringLiteral("Command5(%1)").arg(mode));
    const PanelChoice choice = PanelChoiceFor(options, mode);
    if (choice.builtIn) {
        board_.SetPanelPicture(board_.imgRes(mode));
    } else if (PanelFileExists(choice.path)) {
        // A failed load keeps the picture the board had.
        const PanelLoad load = LoadPanelPicture(choice.path);
        if (load.error)
            ShowMessage(PanelErrorMessage(load.error));
        else
            board_.SetPanelPicture(load.picture);
    }
    board_.SetSeiriNumColour(colour);
}

} // namespace tarvelo::console
