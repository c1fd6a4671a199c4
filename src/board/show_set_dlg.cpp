// show_set_dlg.cpp: ShowSetDlg, the digit settings dialog of one cell through Call_dlg100.
#include "board/show_set_dlg.h"

#include "companion/Trv4Res.h"
#include "digit/m_degit.h"

namespace tarvelo {

qint32 ShowSetDlg(M_Degit& cell)
{
    int16_t zeroMode = cell.ZeroMode();
    int16_t shift = cell.Shift();
    int16_t fillZero = cell.FillZero();
    const int32_t result = Call_dlg100(&cell, cell.Keta(), &zeroMode, &shift, &fillZero);
    cell.setSettingsDirect(zeroMode, shift, fillZero);
    cell.redraw();
    return result;
}

} // namespace tarvelo
