// startup.cpp: the start-up sequence of the board, the options dialog and the console, and the end of the program.
#include "app/startup.h"

#include "app/window_host.h"
#include "board/form1.h"
#include "console/frm_ctl.h"
#include "console/preview_box.h"
#include "options/frm_option.h"
#include "options/option_store.h"
#include "options/set_prop.h"
#include "settings/settings_file.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSessionManager>

namespace tarvelo {

Program::Program(SettingsFiles files) : files_(std::move(files)), board_(std::make_unique<board::Form1>())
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
    // engine; the dialog, which reaches the console's backlight and ticket preview, comes with it.
    console_ = std::make_unique<console::frmCtl>(*board_);
    console::frmCtl& console = *console_;
    dialog_ = std::make_unique<frmOption>(Options(), *board_,
                                          ConsoleBacklight{[&console](int m) { return console.backlightMode() == m; },
                                                           [&console](qint16 m) { console.Option4_Click(m); }},
                                          ConsolePreview{console.picSeirikenPrev(), console.Combo1()});
    console.setOptionsDialog(dialog_.get());
    board_->setConsoleWindow(&console);
    host_ = std::make_unique<WindowHost>(*board_, console, *dialog_);
    console.setSaveSettings([this] { SaveIni(*host_, Options(), files_.save); });
    QObject::connect(&console, &console::frmCtl::shutdownConfirmed, &console, [this] { ended_ = true; });
    dialog_->SetProp();

    // Placed before it is shown too, so that it appears in its corner from the start.
    console.PlaceAtBottomRight();
    console.show();
    console.raise();
    board_->PlaceAtTopLeft();
    console.PlaceAtBottomRight();
    board_->SetWindowRegion();
    board_->update();
    LoadIni(*host_, Options(), files_.load);
    board_->show();

#if QT_CONFIG(sessionmanager)
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &console, [this](QSessionManager& manager) {
        if (!SessionEnding(manager.allowsInteraction()))
            manager.cancel();
        manager.release();
    });
#endif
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
