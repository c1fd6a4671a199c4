// window_host.h: the settings host over the real windows: the board, the console and the options dialog.
#pragma once

#include "options/frm_option.h"
#include "settings/settings_host.h"

#include <functional>

namespace tarvelo {

namespace board {
class Form1;
}
namespace console {
class frmCtl;
}

// What the options dialog and SetProp reach of the console: its backlight and its ticket preview.
ConsoleBacklight BacklightOf(console::frmCtl& console);
ConsolePreview PreviewOf(console::frmCtl& console);

// The options dialog is made when first opened: madeDialog gives it, or null before then.
// Positions go out and come back in screen pixels. A saved position that would leave a
// window wholly off every screen connected now puts it back at its start-up place instead.
class WindowHost final : public SettingsHost {
public:
    WindowHost(board::Form1& board, console::frmCtl& console, std::function<frmOption*()> madeDialog);

    DegitCellInfo fareCellInfo(int cell) const override;
    void restoreFareCell(int cell, const DegitCellInfo& info, const CellColours& colours) override;
    void setClockColours(const CellColours& colours) override;
    void setStripColours(Colour back, Colour fore) override;
    QPoint boardPosition() const override;
    void setBoardPosition(QPoint topLeft) override;

    ConsoleState consoleState() const override;
    void setConsolePosition(QPoint topLeft) override;
    void setScrollValue(int bar, qint16 value) override;
    void setConsoleCheck4(qint16 state) override;
    void setConsoleCheck2(qint16 state) override;
    void Frame1_DblClick(qint16 index) override;
    qint16 backlightMode() const override;
    void Option4_Click(qint16 mode) override;

    void setPreviewColours(const CellColours& colours) override;
    qint32 SetPlgin(const QString& path) override;
    void SetProp() override;

private:
    board::Form1& board_;
    console::frmCtl& console_;
    std::function<frmOption*()> madeDialog_;
};

} // namespace tarvelo
