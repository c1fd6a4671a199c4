// dialog_look.h: the look all of the program's dialogs share: disabled captions etched in the classic dark grey.
#pragma once

#include "common/colour.h"

class QWidget;

namespace tarvelo {

// A disabled caption's text, and the copy of it one pixel below and to the right that etches it.
inline constexpr Colour kDisabledText = RGB(128, 128, 128);
inline constexpr Colour kDisabledEtch = RGB(255, 255, 255);

// Gives the dialog, everything in it and whatever is put in it later, the disabled colours
// above and the etched drawing of a disabled caption: its text over a copy one pixel below and
// to the right. It reads on the options dialog's grey page as on a light one, where the style's
// own pale grey all but vanishes on grey. Call it once the dialog has its own colours.
void UseDialogLook(QWidget& dialog);

} // namespace tarvelo
