// startup.cpp: the start-up sequence of the board, the options dialog and the console, and the end of the program.
#include "app/startup.h"

#include "app/board_switch.h"
#include "app/window_host.h"
#include "board/form1.h"
#include "common/frame_extents.h"
#include "console/frm_ctl.h"
#include "lcd/lcd_window.h"
#include "options/frm_option.h"
#include "options/option_store.h"
#include "options/set_prop.h"
#include "settings/settings_file.h"

#include <QApplication>

namespace tarvelo {
namespace {

// How long the start waits for the window manager to tell the console's frame.
constexpr int kFrameAnswerMs = 200;

} // namespace

Program::Program(SettingsFiles files)
    : files_(std::move(files)), board_(std::make_unique<board::Form1>()), lcd_(std::make_unique<lcd::LcdWindow>())
{
}

Program::~Program() = default;

void Program::Start()
{
    // Every window of the program, the console and the dialogs too, shows the board's icon.
    QApplication::setWindowIcon(board_->windowIcon());
    board_->InitFareCells();
    SetStartUpValues(Options());
    board_->SetupPanelPicture();

    // Creating the console gives the board its caption, shapes the keys and starts the speech
    // engine. The options dialog is made at its first opening: until then the options alone hold
    // what it shows, and a start does not wait for its six pages.
    console_ = std::make_unique<console::frmCtl>(*board_);
    console::frmCtl& console = *console_;
    // The LCD follows every operation as the LED board does, shown or not.
    board::BoardChoice::instance().setStart(board::LoadBoardKind(), board::LoadPageSeconds());
    console.addBoard(*lcd_, *lcd_);
    switch_ = std::make_unique<BoardSwitch>(*board_, *lcd_);
    console.setOptionsDialog([this] { return &optionsDialog(); });
    board_->setConsoleWindow(&console);
    host_ = std::make_unique<WindowHost>(*board_, console, [this] { return dialog_.get(); });
    console.setSaveSettings([this] { SessionCheckpoint(); });
    QObject::connect(&console, &console::frmCtl::shutdownConfirmed, &console, [this] { ended_ = true; });
    host_->SetProp();

    // Both windows are placed, and the saved places restored, before they are first shown, so
    // that each appears where it belongs; the window manager tells the console's frame first.
    RequestFrameExtents(console, kFrameAnswerMs);
    console.PlaceAtBottomRight();
    board_->PlaceAtTopLeft();
    board_->SetWindowRegion();
    board_->update();
    LoadIni(*host_, Options(), files_.load);
    console.show();
    console.raise();
    switch_->ShowChosen();
}

QWidget& Program::shownBoard()
{
    return switch_->shown();
}

frmOption& Program::optionsDialog()
{
    if (!dialog_)
        dialog_ = std::make_unique<frmOption>(Options(), *board_, BacklightOf(*console_), PreviewOf(*console_));
    return *dialog_;
}

void Program::SessionCheckpoint()
{
    SaveIni(*host_, Options(), files_.save);
}

bool Program::SessionEnding(bool mayAsk)
{
    if (mayAsk)
        console_->close();
    else
        console_->Shutdown();
    return ended_;
}

} // namespace tarvelo
