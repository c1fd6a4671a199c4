// frm_ctl.cpp: the console window: its creation, its controls, entry frames, scroll bars, preview panel,
// version box, placement and the closing that ends the program.
#include "console/frm_ctl.h"

#include "board/form1.h"
#include "common/cp932.h"
#include "common/held_input.h"
#include "common/message.h"
#include "common/ui_wait.h"
#include "companion/Trv4Res.h"
#include "console/console_keys.h"
#include "console/console_layout.h"
#include "console/led_board.h"
#include "controls/build_controls.h"
#include "console/route_editor_menu.h"
#include "console/version_text.h"
#include "controls/backward_scroll_bar.h"
#include "controls/digit_list.h"
#include "controls/preview_box.h"
#include "fare/data_io.h"
#include "options/frm_option.h"
#include "sound/snd_api.h"
#include "tape/group.h"
#include "tape/module.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace tarvelo::console {
namespace {

QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

QString exeName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

frmCtl::frmCtl(board::Form1& board, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      board_(board),
      ledBoard_(std::make_unique<LedBoard>(board)),
      boards_{ledBoard_.get()},
      lampWait_([](int ms) { UiWait(ms); }),
      seirikenDraw_(Trv4_DrawSeiriken)
{
    setWindowTitle(QStringLiteral("集中操作盤"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFixedSize(kConsoleWidth, kConsoleHeight);

    controls_ = BuildControls(*this, {.rows = ConsoleControls(), .font = &ConsoleFont()});
    mnuHide_ = new QMenu(this);
    mnuHide_->setObjectName(QStringLiteral("MnuHide"));
    QAction* copy = mnuHide_->addAction(QStringLiteral("コピー(&C)"));
    copy->setObjectName(QStringLiteral("MnuHideCopy"));
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setImage(picSeirikenPrev()->picture()); });

    for (int bar = 0; bar < 2; ++bar) {
        BackwardScrollBar* scroll = HScroll1(bar);
        scroll->setEnds(kScrollBars[bar].left, kScrollBars[bar].right);
        scroll->setPageStep(100);
        scroll->setBarValue(kScrollBars[bar].start);
    }
    frameWatch_.setInterval(20);
    connect(&frameWatch_, &QTimer::timeout, this, &frmCtl::watchFrame);
    Option4(0)->setChecked(true);
    setPreviewOpen(false);
    connectControls();
    // What the scroll bars show is what the strip uses, from the start.
    HScroll1_Change(0);
    // A first start shows the keypad.
    Frame1_DblClick(0);

    // A close request held back by a wait ends a sound played to its end at once.
    connect(&HeldInputs(), &HeldInput::closeHeld, this, [this](const QWindow* window) {
        if (window == windowHandle())
            UiWaits().interrupt();
    });
    keys_ = new ConsoleKeys(*this, board_);
    board_.setWindowTitle(QStringLiteral("Tarvelo - 型番:") + exeName());
    followTapeGroup();
    TapeInit();
}

frmCtl::~frmCtl() = default;

void frmCtl::addBoard(board::FareBoard& board, const QWidget& window)
{
    boards_.push_back(&board);
    keys_->addWindow(window);
}

template <typename T>
T* frmCtl::find(const QString& name) const
{
    return qobject_cast<T*>(controls_.value(name));
}

QLabel* frmCtl::Label2(int i) const { return find<QLabel>(indexed("Label2", i)); }
QLabel* frmCtl::Label1(int i) const { return find<QLabel>(indexed("Label1", i)); }
QPushButton* frmCtl::CommandButton1(int k) const { return find<QPushButton>(indexed("CommandButton1", k)); }
QPushButton* frmCtl::Command1(int i) const { return find<QPushButton>(indexed("Command1", i)); }
QPushButton* frmCtl::Command2(int d) const { return find<QPushButton>(indexed("Command2", d)); }
QPushButton* frmCtl::Check1() const { return find<QPushButton>(QStringLiteral("Check1")); }
QCheckBox* frmCtl::Check2() const { return find<QCheckBox>(QStringLiteral("Check2")); }
QPushButton* frmCtl::Check4() const { return find<QPushButton>(QStringLiteral("Check4")); }
QPushButton* frmCtl::Command4() const { return find<QPushButton>(QStringLiteral("Command4")); }
QPushButton* frmCtl::Command8() const { return find<QPushButton>(QStringLiteral("Command8")); }
QPushButton* frmCtl::Option4(int m) const { return find<QPushButton>(indexed("Option4", m)); }
DigitList* frmCtl::List2(int k) const { return find<DigitList>(indexed("List2", k)); }
DigitList* frmCtl::List3(int k) const { return find<DigitList>(indexed("List3", k)); }
QWidget* frmCtl::Frame1(int k) const { return controls_.value(indexed("Frame1", k)); }
QWidget* frmCtl::Frame6() const { return controls_.value(QStringLiteral("Frame6")); }
QGroupBox* frmCtl::grpM_Tape() const { return find<QGroupBox>(QStringLiteral("grpM_Tape")); }
QPushButton* frmCtl::cmdTapeBack() const { return find<QPushButton>(QStringLiteral("cmdTapeBack")); }
QPushButton* frmCtl::cmdTapeNext() const { return find<QPushButton>(QStringLiteral("cmdTapeNext")); }
QPushButton* frmCtl::cmdTapeStop() const { return find<QPushButton>(QStringLiteral("cmdTapeStop")); }
QPushButton* frmCtl::cmdTapeSet() const { return find<QPushButton>(QStringLiteral("cmdTapeSet")); }
BackwardScrollBar* frmCtl::HScroll1(int k) const { return find<BackwardScrollBar>(indexed("HScroll1", k)); }
PreviewBox* frmCtl::picSeirikenPrev() const { return find<PreviewBox>(QStringLiteral("picSeirikenPrev")); }
QComboBox* frmCtl::Combo1() const { return find<QComboBox>(QStringLiteral("Combo1")); }

void frmCtl::connectControls()
{
    for (int k = 0; k <= kSectionKey; ++k)
        connect(CommandButton1(k), &QPushButton::clicked, this, [this, k] { PressKey(k); });
    for (int k = 0; k < 5; ++k)
        connect(List2(k), &DigitList::Click, this, &frmCtl::List2_Click);
    for (int k = 0; k < 3; ++k)
        connect(List3(k), &DigitList::Click, this, &frmCtl::List3_Click);
    for (int i = 0; i < 2; ++i) {
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { Reset(i); });
        connect(Command2(i), &QPushButton::clicked, this, [this, i] { Step(i); });
        connect(HScroll1(i), &BackwardScrollBar::barValueChanged, this, [this, i] { HScroll1_Change(i); });
        Frame1(i)->installEventFilter(this);
    }
    for (int m = 0; m < 3; ++m)
        connect(Option4(m), &QPushButton::clicked, this, [this, m] { Option4_Click(qint16(m)); });
    connect(Check1(), &QPushButton::clicked, this, &frmCtl::Check1_Click);
    connect(Check4(), &QPushButton::toggled, this, &frmCtl::setPreviewOpen);
    connect(Command8(), &QPushButton::clicked, this, &frmCtl::Command8_Click);
    connect(Command4(), &QPushButton::clicked, this, &frmCtl::Command4_Click);
    connect(cmdTapeBack(), &QPushButton::clicked, this, [this] { TapeStep(0); });
    connect(cmdTapeNext(), &QPushButton::clicked, this, [this] { TapeStep(1); });
    connect(cmdTapeStop(), &QPushButton::clicked, this, &frmCtl::TapeStopSpeech);
    connect(cmdTapeSet(), &QPushButton::clicked, this, &frmCtl::TapeAdjustVoice);
    connect(picSeirikenPrev(), &PreviewBox::rightPressed, mnuHide_, [this](const QPoint& at) { mnuHide_->popup(at); });
}

void frmCtl::followTapeGroup()
{
    // The group shows what the announcement module says of it, now and at every change.
    const TapeGroup& group = TapeGroupState();
    const auto setButtons = [this](bool on) {
        for (QPushButton* button : {cmdTapeBack(), cmdTapeNext(), cmdTapeStop(), cmdTapeSet()})
            button->setEnabled(on);
    };
    connect(&group, &TapeGroup::enabledChanged, grpM_Tape(), &QWidget::setEnabled);
    connect(&group, &TapeGroup::captionChanged, grpM_Tape(), &QGroupBox::setTitle);
    connect(&group, &TapeGroup::buttonsEnabledChanged, this, setButtons);
    grpM_Tape()->setEnabled(group.enabled());
    if (!group.caption().isEmpty())
        grpM_Tape()->setTitle(group.caption());
    setButtons(group.buttonsEnabled());
}

bool frmCtl::busy() const
{
    return UiWaits().busy() || running_ > 0;
}

OpResult frmCtl::admit(const QWidget* control) const
{
    if (busy())
        return OpResult::Busy;
    return control->isEnabled() ? OpResult::Done : OpResult::Disabled;
}

void frmCtl::Frame1_DblClick(qint16 k)
{
    if (k < 0 || k > 1)
        return;
    hiddenFrame_ = k;
    Frame1(k)->lower();
}

bool frmCtl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Only the frame's own background: a double-click on a label in it reaches the frame too.
        const QPoint at = static_cast<const QMouseEvent*>(event)->position().toPoint();
        for (qint16 k = 0; k < 2; ++k) {
            if (watched == Frame1(k) && !Frame1(k)->childAt(at)) {
                Frame1_DblClick(k);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCtl::contextMenuEvent(QContextMenuEvent* event)
{
    // The preview box has a menu of its own.
    if (childAt(event->pos()) == picSeirikenPrev())
        return;
    QMenu* menu = ConsoleContextMenu(this, lastRouteFile_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

int frmCtl::scrollValue(int bar) const
{
    return HScroll1(bar)->barValue();
}

void frmCtl::setScrollValue(int bar, int value)
{
    if (bar < 0 || bar > 1)
        return;
    HScroll1(bar)->setBarValue(value);
}

void frmCtl::HScroll1_Change(int bar)
{
    Label1(bar)->setText(QString::number(scrollValue(bar)));
    ChimeiCtl_B* strip = board_.ChimeiCtl();
    strip->setSpeed(qint16(scrollValue(0)));
    strip->setScrollStartWait(scrollValue(1));
}

void frmCtl::setPreviewOpen(bool open)
{
    if (Check4()->isChecked() != open) {
        Check4()->setChecked(open); // comes back here through toggled
        return;
    }
    const int widthBefore = width();
    const int frameMargin = frameGeometry().width() - widthBefore;
    setFixedSize(open ? kConsoleOpenWidth : kConsoleWidth, kConsoleHeight);
    // placed anew with its new width while the frame has not yet settled
    if (placement_)
        applyPlacement();
    else
        keepOnScreen(widthBefore, frameMargin);
    Check4()->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    Check4()->setToolTip(open ? QStringLiteral("整理券プレビューを隠します") : QStringLiteral("整理券プレビューを開きます"));
}

bool frmCtl::previewOpen() const
{
    return Check4()->isChecked();
}

bool frmCtl::lateNight() const
{
    return Check2()->isChecked();
}

void frmCtl::Command8_Click()
{
    const QString text = VersionText(exeName(), BuildVersion(), QDate::currentDate());
    board_.setEnabled(false);
    Call_dlg110(this, 1, toCp932Lossy(text).constData());
    board_.setEnabled(true);
}

void frmCtl::Command4_Click()
{
    frmOption* options = options_ ? options_() : nullptr;
    if (!options)
        return;
    board_.setEnabled(false);
    setEnabled(false);
    options->ShowModal(this);
    board_.setEnabled(true);
    setEnabled(true);
    ChimeiCtl_B* strip = board_.ChimeiCtl();
    strip->SetChimei(QString());
    strip->SetChimei(dataIo().fareTable()[dataIo().StopIndex + 1].Name);
}

void frmCtl::PlaceAtBottomRight()
{
    placement_ = Placement{true, {}};
    applyPlacement();
}

void frmCtl::PlaceAt(QPoint topLeft)
{
    placement_ = Placement{false, topLeft};
    applyPlacement();
}

// A console widened in the screen's right corner would reach past the screen: it grows
// leftwards as far as it must, and goes back there when it narrows again.
void frmCtl::keepOnScreen(int widthBefore, int frameMargin)
{
    const int grown = width() - widthBefore;
    const QRect frame = frameGeometry();
    if (grown < 0) {
        move(frame.topLeft() + QPoint(std::exchange(previewShift_, 0), 0));
        return;
    }
    const QScreen* screen = this->screen();
    if (grown == 0 || !screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame's width as it will be; the window system may not have widened it yet.
    const int right = frame.x() + frameMargin + width();
    const int shift = std::clamp(right - (area.x() + area.width()), 0, std::max(0, frame.x() - area.x()));
    if (shift == 0)
        return;
    previewShift_ = shift;
    move(frame.topLeft() - QPoint(shift, 0));
}

void frmCtl::applyPlacement()
{
    // The frame as the window manager drew it, or as it said it will before the first show.
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize frame = size().grownBy(margins);
    QPoint topLeft = placement_->topLeft;
    if (placement_->inCorner) {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        topLeft = {area.x() + area.width() - frame.width(), area.y() + area.height() - frame.height()};
    }
    // The client area inside that frame: a move would leave it to the window system to tell
    // the frame, which it cannot before the first show.
    setGeometry(QRect(topLeft + QPoint(margins.left(), margins.top()), size()));
    // Until the window manager has framed the console, a move places its client area, not
    // its frame, and nothing tells when the frame comes: once shown it is looked for a while,
    // and the console placed once more when it is there.
    if (!margins.isNull()) {
        placement_.reset();
        frameWatch_.stop();
    } else if (isVisible()) {
        watchForFrame();
    }
}

void frmCtl::watchForFrame()
{
    if (frameWatch_.isActive())
        return;
    frameWaits_ = 0;
    frameWatch_.start();
}

void frmCtl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (placement_)
        watchForFrame();
}

void frmCtl::watchFrame()
{
    if (placement_ && frameGeometry().size() != size()) {
        applyPlacement();
        return;
    }
    if (!placement_ || ++frameWaits_ >= kFrameWaits) {
        placement_.reset();
        frameWatch_.stop();
    }
}

void frmCtl::closeEvent(QCloseEvent* event)
{
    // The console closes only by ending the program, which askToClose does itself.
    event->ignore();
    askToClose();
}

void frmCtl::askToClose()
{
    if (busy()) {
        deferClose();
        return;
    }
    Message question;
    question.text = QStringLiteral("Tarveloを終了しますか？");
    question.title = QStringLiteral("Tarveloの終了確認");
    question.icon = MessageIcon::Question;
    question.buttons = MessageButtons::YesNo;
    if (ShowMessage(question))
        Shutdown();
}

void frmCtl::deferClose()
{
    // A sound played to its end ends now; one deferred request is enough, and it is asked
    // again once the interface is free.
    if (UiWaits().busy())
        UiWaits().interrupt();
    if (closePending_)
        return;
    closePending_ = true;
    if (UiWaits().busy())
        connect(&UiWaits(), &UiWaitState::ended, this, &frmCtl::retryClose,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void frmCtl::operationsEnded()
{
    if (closePending_)
        QTimer::singleShot(0, this, &frmCtl::retryClose);
}

void frmCtl::retryClose()
{
    // The end of a wait and the end of an operation may both call; the first one asks.
    if (!closePending_)
        return;
    closePending_ = false;
    askToClose();
}

void frmCtl::Shutdown()
{
    board_.ChimeiCtl()->SetChimei(QString());
    SndCloseAll();
    TapeRelease();
    if (saveSettings_)
        saveSettings_();
    emit shutdownConfirmed();
}

} // namespace tarvelo::console
