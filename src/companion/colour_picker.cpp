// colour_picker.cpp: Trv3ChooseColor, the colour picker with the program's custom colours.
#include "companion/Trv4Res.h"
#include "common/colour.h"
#include "common/dialog_look.h"

#include <QColorDialog>
#include <algorithm>

namespace {

// The program keeps 17 custom colours; the picker has room for 16 of them.
constexpr int kPickerCustomColours = 16;

} // namespace

int32_t Trv3ChooseColor(QWidget* owner, int32_t* colour, int32_t* CustColors)
{
    if (!colour)
        return 0;
    const int shown = CustColors ? std::min(kPickerCustomColours, QColorDialog::customCount()) : 0;
    for (int i = 0; i < shown; ++i)
        QColorDialog::setCustomColor(i, tarvelo::toQColor(tarvelo::Colour(CustColors[i])));

    QColorDialog dialog(tarvelo::toQColor(tarvelo::Colour(*colour)), owner);
    dialog.setObjectName(QStringLiteral("Trv3ChooseColor"));
    dialog.setWindowTitle(QStringLiteral("色の設定"));
    tarvelo::UseDialogLook(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    *colour = int32_t(tarvelo::fromQColor(dialog.currentColor()));
    for (int i = 0; i < shown; ++i)
        CustColors[i] = int32_t(tarvelo::fromQColor(QColorDialog::customColor(i)));
    return 1;
}
