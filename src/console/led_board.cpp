// led_board.cpp: the console's writes to the LED board: fare cells, the strip, the clock and the backlight.
#include "console/led_board.h"

#include "board/form1.h"
#include "common/message.h"
#include "console/panel_picture_file.h"
#include "digit/m_degit.h"
#include "options/option_store.h"

namespace tarvelo::console {

// Puts the console's display orders onto the LED board's cells, numbered from 1, its strip, clock
// and panel picture. The lamp test's notice stays on the strip after EndLampTest(), until
// ShowStopName() or ClearDisplay() writes there. ClearDisplay() also stops the clock's timer, and
// ResumeDisplay() starts it again.
void LedBoard::StartLampTest()
{
    board_.ChimeiCtl()->SetChimei(QStringLiteral("系統選別中"));
    for (int k = 1; k <= board::kCellCount; ++k)
        board_.Degit(k)->ResetDegit(true);
}

void LedBoard::EndLampTest()
{
    for (int k = 1; k <= board::kCellCount; ++k)
        board_.Degit(k)->setValue(DigitValue(qint16(0)));
}

void LedBoard::ShowStop(const board::BoardStop& stop)
{
    for (int k = 1; k <= board::kCellCount; ++k) {
        // A cell without a value keeps what it showed.
        if (stop.cells[size_t(k)])
            board_.Degit(k)->setValue(*stop.cells[size_t(k)]);
    }
}

void LedBoard::ShowStopName(const QString& name)
{
    board_.ChimeiCtl()->SetChimei(name);
}

void LedBoard::ClearDisplay()
{
    board_.ChimeiCtl()->SetChimei(QString());
    for (int k = 1; k <= board::kCellCount; ++k)
        board_.Degit(k)->ResetDegit(false);
    board_.Timer1().stop();
    for (int i = 0; i < 2; ++i)
        board_.TimeDegit(i)->setValue(DigitValue(QString()));
}

void LedBoard::ResumeDisplay()
{
    // isHidden() tells of the cell itself, so a clock inside a window not yet shown still
    // restarts.
    if (!board_.TimeDegit(0)->isHidden())
        board_.Timer1().start();
}

void LedBoard::SetBacklight(int mode)
{
    const OptionStore& options = Options();
    const Colour colour = options.colour(QStringLiteral("Command5(%1)").arg(mode));
    const PanelChoice choice = PanelChoiceFor(options, mode);
    if (choice.builtIn) {
        // A user path that names no file gets no message and leaves the picture alone.
        board_.SetPanelPicture(board_.imgRes(mode));
    } else if (PanelFileExists(choice.path)) {
        // A failed load keeps the picture the board had.
        const PanelLoad load = LoadPanelPicture(choice.path);
        if (load.error)
            ShowMessage(PanelErrorMessage(load.error));
        else
            board_.SetPanelPicture(load.picture);
    }
    // Set in every case, even when the picture stayed as it was.
    board_.SetSeiriNumColour(colour);
}

} // namespace tarvelo::console
