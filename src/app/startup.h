// startup.h: the program's three windows, the start-up that builds and places them, and the end through the console.
#pragma once

#include "settings/settings_path.h"

#include <memory>

class QWidget;

namespace tarvelo {

class BoardSwitch;
class frmOption;
class WindowHost;
namespace board {
class Form1;
}
namespace lcd {
class LcdWindow;
}
namespace console {
class frmCtl;
}

class Program {
public:
    // Reads the settings from files.load at start-up and writes them to files.save at the end.
    explicit Program(SettingsFiles files = ThisRunSettingsFiles());
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start-up: fare cells, start-up option values, panel pictures, the options applied,
    // the board at the top-left corner and the console at the bottom-right one, the board
    // shaped and drawn, the saved settings restored; then the console is shown on top and the
    // board last (the LED board or the LCD, as chosen), each where it belongs from its first
    // showing. No route is loaded.
    void Start();

    // Saves the settings; the program runs on (a session checkpoint, and the save of the end).
    void SessionCheckpoint();

    // The session is ending: the closing question when the user may be asked (no keeps the
    // program running), the end without asking when not. True when the program ends.
    bool SessionEnding(bool mayAsk);

    board::Form1& board() { return *board_; }
    lcd::LcdWindow& lcd() { return *lcd_; }
    // The board of the kind chosen: the LED board or the LCD.
    QWidget& shownBoard();
    console::frmCtl& console() { return *console_; }
    // The options dialog, made at the first call (after Start).
    frmOption& optionsDialog();

private:
    SettingsFiles files_;
    std::unique_ptr<board::Form1> board_;
    std::unique_ptr<lcd::LcdWindow> lcd_;
    std::unique_ptr<console::frmCtl> console_;
    std::unique_ptr<BoardSwitch> switch_;
    std::unique_ptr<frmOption> dialog_;
    std::unique_ptr<WindowHost> host_;
    bool ended_ = false;
};

} // namespace tarvelo
