// window_host.cpp: what saving and loading the settings read from and restore to the three windows.
#include "app/window_host.h"

#include "app/screen_position.h"
#include "board/form1.h"
#include "console/frm_ctl.h"
#include "controls/preview_box.h"
#include "digit/m_degit.h"
#include "options/frm_option.h"
#include "options/option_store.h"

#include <QCheckBox>

namespace tarvelo {
namespace {

void setColours(M_Degit& cell, const CellColours& colours)
{
    cell.setBackColor(colours.BackColor);
    cell.setBaseForeColor(colours.BaseForeColor);
    cell.setDegitForeColor(colours.DegitForeColor);
}

QPoint devicePosition(const QWidget& window)
{
    return DevicePosition(window.pos(), ConnectedScreens());
}

// Where a window saved at `device` goes now, or nothing when it would show on no screen.
std::optional<QPoint> restoredPosition(QPoint device, const QWidget& window)
{
    const std::vector<ScreenArea> screens = ConnectedScreens();
    if (!ShowsOnSomeScreen(device, window.frameGeometry().size(), screens))
        return std::nullopt;
    return LogicalPosition(device, screens);
}

} // namespace

ConsoleBacklight BacklightOf(console::frmCtl& console)
{
    return {[&console](int mode) { return console.backlightMode() == mode; },
            [&console](qint16 mode) { console.Option4_Click(mode); }};
}

ConsolePreview PreviewOf(console::frmCtl& console)
{
    return {console.picSeirikenPrev(), console.Combo1()};
}

WindowHost::WindowHost(board::Form1& board, console::frmCtl& console, std::function<frmOption*()> madeDialog)
    : board_(board), console_(console), madeDialog_(std::move(madeDialog))
{
}

DegitCellInfo WindowHost::fareCellInfo(int cell) const
{
    const M_Degit& degit = *board_.Degit(cell);
    return {degit.Shift(), degit.ZeroMode(), degit.FillZero()};
}

void WindowHost::restoreFareCell(int cell, const DegitCellInfo& info, const CellColours& colours)
{
    M_Degit& degit = *board_.Degit(cell);
    degit.setZeroMode(info.ZeroMode);
    degit.setShift(info.Shift);
    degit.setFillZero(info.FillZero);
    setColours(degit, colours);
    degit.setValue(QStringLiteral(" "));
}

void WindowHost::setClockColours(const CellColours& colours)
{
    for (int i = 0; i < 2; ++i)
        setColours(*board_.TimeDegit(i), colours);
}

void WindowHost::setStripColours(Colour back, Colour fore)
{
    board_.ChimeiCtl()->setBackColor(back);
    board_.ChimeiCtl()->setForeColor(fore);
}

QPoint WindowHost::boardPosition() const
{
    return devicePosition(board_);
}

void WindowHost::setBoardPosition(QPoint topLeft)
{
    if (const auto position = restoredPosition(topLeft, board_))
        board_.move(*position);
    else
        board_.PlaceAtTopLeft();
}

ConsoleState WindowHost::consoleState() const
{
    return {devicePosition(console_),
            {console_.scrollValue(0), console_.scrollValue(1)},
            console_.HiddenFrame(),
            qint16(console_.lateNight() ? 1 : 0),
            qint16(console_.previewOpen() ? 1 : 0)};
}

void WindowHost::setConsolePosition(QPoint topLeft)
{
    if (const auto position = restoredPosition(topLeft, console_))
        console_.PlaceAt(*position);
    else
        console_.PlaceAtBottomRight();
}

void WindowHost::setScrollValue(int bar, qint16 value)
{
    console_.setScrollValue(bar, value);
}

void WindowHost::setConsoleCheck4(qint16 state)
{
    console_.setPreviewOpen(state != 0);
}

void WindowHost::setConsoleCheck2(qint16 state)
{
    console_.Check2()->setChecked(state != 0);
}

void WindowHost::Frame1_DblClick(qint16 index)
{
    console_.Frame1_DblClick(index);
}

qint16 WindowHost::backlightMode() const
{
    return console_.backlightMode();
}

void WindowHost::Option4_Click(qint16 mode)
{
    console_.Option4_Click(mode);
}

// Nothing to do: the colours arrive through the options, and the dialog's preview cell follows
// every change of them itself, from its making on.
void WindowHost::setPreviewColours(const CellColours&) {}

// Before the dialog is made only the console shows the plug-in; the dialog's page shows the
// plug-in in use when it is made.
qint32 WindowHost::SetPlgin(const QString& path)
{
    if (frmOption* dialog = madeDialog_())
        return dialog->SetPlgin(path);
    return SetConsolePlugin(path, PreviewOf(console_));
}

void WindowHost::SetProp()
{
    tarvelo::SetProp(Options(), board_, BacklightOf(console_));
}

} // namespace tarvelo
