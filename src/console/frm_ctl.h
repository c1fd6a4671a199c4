// frm_ctl.h: frmCtl, the operator console that drives the board: route entry, stop advance, display
// clear, announcements, backlight, strip scroll settings, late-night fares and the ticket preview.
#pragma once

#include "console/keypad_entry.h"

#include <QHash>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;

namespace tarvelo {
class BackwardScrollBar;
class DigitList;
class PreviewBox;
class frmOption;
}
namespace tarvelo::board {
class FareBoard;
class Form1;
}

namespace tarvelo::console {

class ConsoleKeys;

// How an operation of the console ended.
enum class OpResult {
    Done,
    Disabled, // its control is disabled; nothing happened
    Busy,     // a blocking wait or another operation is running; nothing happened
    AtEnd,    // a stop step at that end of the route; nothing happened
    Failed,   // a route setting whose fare file was refused, after its message
    Invalid,  // an argument that no control of the console could give; nothing happened
};

class frmCtl : public QWidget {
    Q_OBJECT

public:
    // Creating the console sets the board's caption, shapes the keys, takes the keyboard
    // shortcuts of both windows and starts the speech engine (TapeInit).
    explicit frmCtl(board::Form1& board, QWidget* parent = nullptr);
    ~frmCtl() override;

    // Another board the console drives besides the LED board, from the next operation on; its
    // window takes the console's keyboard shortcuts as the LED board does. Both stay the caller's
    // and outlive the console.
    void addBoard(board::FareBoard& board, const QWidget& window);

    // Operations: each does what its control's click does, sound included, and does nothing
    // while that control is disabled or the interface is busy. The widgets' clicks, the
    // keyboard and remote callers all come through here.
    OpResult PressKey(int k);          // CommandButton1(k): 0..9, 10 "系統", 11 "区間"
    OpResult Reset(int i);             // Command1(i) "リセット": 1 from the keypad, 0 from the lists
    // A route setting with these digits (at most 5 for the route, 3 for the section), which
    // the keypad's displays then show.
    OpResult SetRoute(const QString& route, const QString& section);
    OpResult Step(int direction);      // Command2(d): 0 "データ戻し", 1 "データ送り"
    OpResult SetLateNight(bool on);    // Check2 "深夜料金"
    OpResult SetDisplayClear(bool on); // Check1 "表示消去"
    OpResult SetBacklight(int mode);   // Option4(mode): 0 OFF, 1 ON1, 2 ON2
    OpResult TapeStep(int direction);  // cmdTapeBack (0), cmdTapeNext (1)
    OpResult TapeStopSpeech();         // cmdTapeStop "■"
    OpResult TapeAdjustVoice();        // cmdTapeSet "調整"

    // Routines the windows call on the console.
    // Brings the board to row n of the fare table.
    void DispData(int n);
    // Shows mode's panel picture and label colour; also re-applies the mode after the options change.
    void Option4_Click(qint16 mode);
    qint16 backlightMode() const;
    // Sends entry frame k (0 lists, 1 keypad) behind the other.
    void Frame1_DblClick(qint16 k);
    qint16 HiddenFrame() const { return hiddenFrame_; }
    int scrollValue(int bar) const;
    // As moving HScroll1(bar): its value box and the strip follow.
    void setScrollValue(int bar, int value);
    // Check4: widens the console to show the ticket preview panel, or narrows it.
    void setPreviewOpen(bool open);
    bool previewOpen() const;
    bool lateNight() const;
    bool RouteEntryMode() const { return keypad_.RouteEntryMode; }
    const QString& HeldDate() const { return heldDate_; }
    // The fare data file of the last route setting that loaded, opened by the right-button
    // menu's "路線データを編集..."; empty before the first.
    const QString& LastRouteFile() const { return lastRouteFile_; }
    // The version box, over a disabled board.
    void Command8_Click();
    // "設定...": the options dialog, over a disabled board and console; afterwards the strip
    // draws the current stop's name anew, so changed fonts and colours show at once.
    void Command4_Click();
    // What "設定..." opens: the dialog, made by the first call.
    void setOptionsDialog(std::function<frmOption*()> dialog) { options_ = std::move(dialog); }
    // Puts the console's frame into the bottom-right corner of its screen's available area.
    // A window manager frames the console only after it is shown; unless it told the frame
    // before (RequestFrameExtents), the console then moves once more so that its frame, not
    // its client area, fits the corner.
    void PlaceAtBottomRight();
    // Puts the console's frame at topLeft, once more when the window manager frames it.
    void PlaceAt(QPoint topLeft);

    // The end of the program once closing is confirmed (or the session ends): clears the strip,
    // closes the sound channels, releases the speech engine, saves the settings, then signals
    // shutdownConfirmed.
    void Shutdown();
    using SaveSettings = std::function<void()>;
    void setSaveSettings(SaveSettings save) { saveSettings_ = std::move(save); }

    // The lamp test lights the cells for this long, through this wait; tests pass their own.
    static constexpr int kLampTestMs = 3000;
    using LampWait = std::function<void(int ms)>;
    void setLampWait(LampWait wait) { lampWait_ = std::move(wait); }
    // The ticket plug-in's drawing call, Trv4_DrawSeiriken of the companion library, through
    // which every display update draws the preview; tests pass their own to see its arguments.
    using SeirikenDraw = std::function<int32_t(const char* path, QPainter* dc, const char* stopName, const char* date,
                                               const char* time, int32_t route, int32_t ticketNo, int32_t stopPos,
                                               int32_t corpIndex)>;
    void setSeirikenDraw(SeirikenDraw draw) { seirikenDraw_ = std::move(draw); }

    // Controls, by their names in the console's layout table.
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QLabel* Label2(int i) const;
    QLabel* Label1(int i) const;
    QPushButton* CommandButton1(int k) const;
    QPushButton* Command1(int i) const;
    QPushButton* Command2(int d) const;
    QPushButton* Check1() const;
    QCheckBox* Check2() const;
    QPushButton* Check4() const;
    QPushButton* Command4() const;
    QPushButton* Command8() const;
    QPushButton* Option4(int m) const;
    DigitList* List2(int k) const;
    DigitList* List3(int k) const;
    QWidget* Frame1(int k) const;
    QWidget* Frame6() const;
    QGroupBox* grpM_Tape() const;
    QPushButton* cmdTapeBack() const;
    QPushButton* cmdTapeNext() const;
    QPushButton* cmdTapeStop() const;
    QPushButton* cmdTapeSet() const;
    BackwardScrollBar* HScroll1(int k) const;
    PreviewBox* picSeirikenPrev() const;
    QComboBox* Combo1() const;
    QMenu* MnuHide() const { return mnuHide_; }

signals:
    // After every display update, with the row shown.
    void stopChanged(int row);
    // After every route setting that loaded its route.
    void routeChanged(const QString& routeText, int sectionNo);
    // The user confirmed closing; the strip is clear, sounds and speech are released, the
    // settings saved, and the program ends.
    void shutdownConfirmed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    template <typename T>
    T* find(const QString& name) const;
    void connectControls();
    void followTapeGroup();
    // Whether an operation on control may run now.
    OpResult admit(const QWidget* control) const;
    bool busy() const;
    void List2_Click();
    void List3_Click();
    void showKeypad();
    // False when the fare file was refused.
    bool runRouteSetting(const QString& route, const QString& section);
    void lampTest();
    bool stepStop(int direction);
    void Check1_Click();
    void HScroll1_Change(int bar);
    // Has the ticket plug-in draw the ticket of row n, with the date of the ticket's date mode,
    // into the preview box's picture.
    void DrawSeiriken(int n, const QString& dateText);
    void askToClose();
    void deferClose();
    void operationsEnded();
    void retryClose();
    void applyPlacement();
    void watchForFrame();
    void keepOnScreen(int widthBefore, int frameMargin);
    void watchFrame();

    // Marks an operation as under way for as long as it lives.
    class Running {
    public:
        explicit Running(frmCtl& console) : console_(console) { ++console_.running_; }
        ~Running()
        {
            if (--console_.running_ == 0)
                console_.operationsEnded();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        frmCtl& console_;
    };

    board::Form1& board_;
    // The LED board first, then the boards added; every display operation goes to each in turn.
    std::unique_ptr<board::FareBoard> ledBoard_;
    std::vector<board::FareBoard*> boards_;
    ConsoleKeys* keys_ = nullptr;
    std::function<frmOption*()> options_;
    QHash<QString, QWidget*> controls_;
    QMenu* mnuHide_ = nullptr;
    KeypadEntry keypad_;
    qint16 hiddenFrame_ = 0;
    QString heldDate_;
    QString lastRouteFile_;
    LampWait lampWait_;
    SeirikenDraw seirikenDraw_;
    SaveSettings saveSettings_;
    int running_ = 0; // operations under way; remote calls are refused and a close waits meanwhile
    bool closePending_ = false;
    // Where the program last put the console, until the window manager's frame is there.
    struct Placement {
        bool inCorner;
        QPoint topLeft;
    };
    std::optional<Placement> placement_;
    int previewShift_ = 0; // how far opening the preview moved the console left to stay on its screen
    QTimer frameWatch_;
    int frameWaits_ = 0;
    static constexpr int kFrameWaits = 100; // looked for every 20 ms, for two seconds at most
};

} // namespace tarvelo::console
