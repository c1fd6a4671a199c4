// show_set_dlg.h: ShowSetDlg, a digit cell's settings dialog, which the board opens on a double-click.
#pragma once

#include <QtGlobal>

class M_Degit;

namespace tarvelo {

// Opens the companion library's digit settings dialog for the cell, with its ZeroMode, Shift and
// FillZero, stores what the dialog leaves directly (no setter rules, nothing reported) and
// redraws the cell. Returns the dialog's result: 1 when the user confirmed it.
qint32 ShowSetDlg(M_Degit& cell);

} // namespace tarvelo
