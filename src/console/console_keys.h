// console_keys.h: the keyboard shortcuts that press the console's controls while the console or a board is active.
#pragma once

#include <vector>

#include <QObject>
#include <QSet>

#include <optional>

namespace tarvelo::board {
class Form1;
}

namespace tarvelo::console {

class frmCtl;

// What a shortcut presses.
enum class KeyAction {
    Digit,      // a digit key of the keypad, while the keypad is in front
    RouteKey,   // "系統", likewise
    SectionKey, // "区間", likewise
    Reset,      // "リセット" of the entry frame in front
    Forward,    // "データ送り"
    Back,       // "データ戻し"
    LateNight,  // "深夜料金", on and off
};

// Watches the application's key presses. A bound key pressed while the console or the board
// is the active window goes to the console's operation instead of the focused control; held
// keys do not repeat, so that every press is one click: a repeat, or a press of a key that is
// already down (a window system may give a held key's backlog as fresh presses), is no new
// press. The console creates its own.
class ConsoleKeys : public QObject {
    Q_OBJECT

public:
    ConsoleKeys(frmCtl& console, board::Form1& board);
    ~ConsoleKeys() override;
    // Another board's window that takes the shortcuts while it is active, as the LED board does.
    void addWindow(const QWidget& window) { windows_.push_back(&window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(KeyAction action, int key);

    frmCtl& console_;
    board::Form1& board_;
    std::vector<const QWidget*> windows_;
    QSet<int> down_; // bound keys pressed and not yet released
    struct Release {
        int key;
        quint64 timestamp;
    };
    std::optional<Release> released_; // the last release of a bound key, until the next press
};

} // namespace tarvelo::console
