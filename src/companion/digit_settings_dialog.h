// digit_settings_dialog.h: the dialog behind Call_dlg100, zero display, shift and zero fill of a cell.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class M_Degit;
class QButtonGroup;
class QSpinBox;

namespace companion {

struct DigitSettings {
    int16_t ZeroMode = 0;
    int16_t Shift = 0;
    int16_t FillZero = 0;
};

class DigitSettingsDialog final : public QDialog {
    Q_OBJECT

public:
    // Values outside what the dialog offers for this Keta are shown at the nearest choice.
    DigitSettingsDialog(int16_t Keta, const DigitSettings& settings, QWidget* owner);

    DigitSettings settings() const;

private:
    void showPreview();

    QButtonGroup* zeroMode_;
    QSpinBox* shift_;
    QSpinBox* fillZero_;
    std::array<M_Degit*, 4> preview_{};
};

} // namespace companion
