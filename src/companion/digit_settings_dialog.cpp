// digit_settings_dialog.cpp: the digit settings dialog and Call_dlg100, which opens it.
#include "companion/digit_settings_dialog.h"
#include "companion/Trv4Res.h"
#include "companion/dialog_buttons.h"
#include "common/colour.h"
#include "common/dialog_look.h"
#include "digit/m_degit.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace companion {
namespace {

// One line per zero rule of the cell, in ZeroMode order.
const char* const kZeroModeTexts[] = {
    "0 と空欄を表示しない",
    "0 と空欄を「0」と表示する",
    "−1 を「0」と表示し、0 と空欄は表示しない",
    "0・−1・空欄をすべて「0」と表示する",
};

// The sample values show each rule at work: zero, the fare data's −1, a short and a long fare.
const DigitValue kPreviewValues[] = {DigitValue(qint32(0)), DigitValue(qint32(-1)), DigitValue(qint32(5)),
                                     DigitValue(qint32(120))};
// Runs parallel to kPreviewValues: the constructor and showPreview index both by the position in
// preview_, so a new sample needs an entry in each and a larger preview_.
const char* const kPreviewCaptions[] = {"0", "−1", "5", "120"};

// Sets the range before the value and clamps the value to it, so a maximum of 2 and a value of 5
// show 2.
QSpinBox* spinBox(const char* name, int maximum, int value, const QString& suffix, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, maximum);
    box->setValue(std::clamp(value, 0, maximum));
    box->setSuffix(suffix);
    return box;
}

} // namespace

// Builds the controls from the given settings first and connects their signals last. showPreview
// reads all three controls and fills all four cells, so a signal arriving earlier would reach
// pointers not yet set.
DigitSettingsDialog::DigitSettingsDialog(int16_t Keta, const DigitSettings& settings, QWidget* owner)
    : QDialog(owner), zeroMode_(new QButtonGroup(this))
{
    // A Keta of 0 or less is treated as 1, which keeps the greatest shift, keta - 1, from falling
    // below 0.
    const int keta = std::max<int>(Keta, 1);
    setObjectName(QStringLiteral("Call_dlg100"));
    setWindowTitle(QStringLiteral("デジタル数字の設定"));
    tarvelo::UseDialogLook(*this);

    auto* zeroBox = new QGroupBox(QStringLiteral("ゼロの表示"), this);
    auto* zeroLayout = new QVBoxLayout(zeroBox);
    for (int mode = 0; mode < 4; ++mode) {
        auto* button = new QRadioButton(QString::fromUtf8(kZeroModeTexts[mode]), zeroBox);
        button->setObjectName(QStringLiteral("zeroMode%1").arg(mode));
        // The button's id is the ZeroMode value itself, which lets settings() return checkedId()
        // without a table.
        zeroMode_->addButton(button, mode);
        zeroLayout->addWidget(button);
    }
    // One button is checked from the start, since checkedId() would be -1 with none; a ZeroMode of
    // 7 checks button 3.
    zeroMode_->button(std::clamp<int>(settings.ZeroMode, 0, 3))->setChecked(true);

    auto* digitsBox = new QGroupBox(QStringLiteral("桁の設定"), this);
    auto* digitsLayout = new QFormLayout(digitsBox);
    // The two limits differ by one: with a Keta of 3 the shift goes from 0 to 2, the zero fill
    // from 0 to 3.
    shift_ = spinBox("shift", keta - 1, settings.Shift, QStringLiteral(" 桁"), digitsBox);
    fillZero_ = spinBox("fillZero", keta, settings.FillZero, QStringLiteral(" 桁"), digitsBox);
    digitsLayout->addRow(QStringLiteral("桁ずらし（右側を空ける桁数）："), shift_);
    digitsLayout->addRow(QStringLiteral("ゼロ埋め（0 のときは埋めない）："), fillZero_);

    auto* previewBox = new QGroupBox(QStringLiteral("表示例"), this);
    auto* previewLayout = new QGridLayout(previewBox);
    for (size_t i = 0; i < preview_.size(); ++i) {
        auto* caption = new QLabel(QString::fromUtf8(kPreviewCaptions[i]), previewBox);
        caption->setAlignment(Qt::AlignCenter);
        M_Degit* cell = new M_Degit(previewBox);
        cell->setObjectName(QStringLiteral("preview%1").arg(i));
        cell->setDegitStyle(1);
        cell->setKeta(qint16(keta));
        cell->setBackColor(tarvelo::RGB(0, 0, 0));
        cell->setBaseForeColor(tarvelo::RGB(40, 40, 40));
        // The size hint is read after the style and digit count are set, so that it can take them
        // into account.
        cell->setFixedSize(cell->sizeHint());
        preview_[i] = cell;
        previewLayout->addWidget(caption, 0, int(i));
        previewLayout->addWidget(cell, 1, int(i), Qt::AlignCenter);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zeroBox);
    layout->addWidget(digitsBox);
    layout->addWidget(previewBox);
    layout->addWidget(okCancelButtons(*this));
    // Keeps the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(zeroMode_, &QButtonGroup::idToggled, this, &DigitSettingsDialog::showPreview);
    connect(shift_, &QSpinBox::valueChanged, this, &DigitSettingsDialog::showPreview);
    connect(fillZero_, &QSpinBox::valueChanged, this, &DigitSettingsDialog::showPreview);
    // The starting values were set before the connections existed, so the first preview has to be
    // drawn by hand.
    showPreview();
}

DigitSettings DigitSettingsDialog::settings() const
{
    return {int16_t(zeroMode_->checkedId()), int16_t(shift_->value()), int16_t(fillZero_->value())};
}

// Runs at every change of a control and gives all four cells the full settings again, so it need
// not know which control changed.
void DigitSettingsDialog::showPreview()
{
    const DigitSettings s = settings();
    for (size_t i = 0; i < preview_.size(); ++i) {
        preview_[i]->setShift(s.Shift);
        preview_[i]->setFillZero(s.FillZero);
        preview_[i]->setZeroMode(s.ZeroMode);
        preview_[i]->setValue(kPreviewValues[i]);
    }
}

} // namespace companion

// Works on copies of the three values while the dialog is open and writes them back together after
// OK. If any of the pointers is null, it returns 0 without showing a dialog.
int32_t Call_dlg100(QWidget* owner, int16_t Keta, int16_t* ZeroMode, int16_t* Shift, int16_t* FillZero)
{
    if (!ZeroMode || !Shift || !FillZero)
        return 0;
    companion::DigitSettingsDialog dialog(Keta, {*ZeroMode, *Shift, *FillZero}, owner);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // The values come from the controls, so one that was out of range is written back corrected
    // even if the user changed nothing: with a Keta of 3, a Shift of 5 becomes 2 on OK.
    const companion::DigitSettings chosen = dialog.settings();
    *ZeroMode = chosen.ZeroMode;
    *Shift = chosen.Shift;
    *FillZero = chosen.FillZero;
    return 1;
}
