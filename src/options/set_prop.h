// set_prop.h: SetProp, the display options pushed onto the board's labels, cells, clock, strip and backlight.
#pragma once

#include "options/option_store.h"

#include <functional>

class M_Degit;

namespace tarvelo {

namespace board {
class Form1;
}

// What applying the options needs of the console: its backlight buttons and their handler.
struct ConsoleBacklight {
    // True while the console's Option4(index) is selected: 0 OFF, 1 ON1, 2 ON2.
    std::function<bool(int index)> Option4;
    // Applies backlight mode 0, 1 or 2: panel picture and label colour of that mode.
    std::function<void(qint16 mode)> Option4_Click;
};

// The three colours of the fare cells (Command8) into a digit cell: the board's cells and the
// clock take them from SetProp, the options dialog's preview cell at every change.
void SetCellColours(M_Degit& cell, const OptionStore& options);

// Applies every display option, whatever changed: label visibility, numbering and colour, the
// three colours of the fare and clock cells, the strip's colours, font mode and boldness, and
// last the console's backlight mode again. Reports nothing itself.
void SetProp(const OptionStore& options, board::Form1& board, const ConsoleBacklight& console);

// The start-up values set before the options are first applied: labels shown, in their colours
// for the three backlight modes.
void SetStartUpValues(OptionStore& options);

} // namespace tarvelo
