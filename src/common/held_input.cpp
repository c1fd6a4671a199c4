// held_input.cpp: the application-wide filter that holds the user's input during a wait and hands it on after.
#include "common/held_input.h"

#include "common/ui_wait.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace tarvelo {
namespace {

// A wait of hours (a long sound played to its end) gathers no input without bound: past this
// many held events further input during it goes, close requests excepted.
constexpr size_t kMostHeld = 1024;

// What the window system delivers to a window as the user's doing, as QEventLoop's
// ExcludeUserInputEvents would keep it back.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::ContextMenu:
    case QEvent::Close: return true;
    default: return false;
    }
}

bool isKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

// A modal window blocks every window but itself and the windows it owns.
bool blockedByModal(const QWindow* window)
{
    const QWindow* modal = QGuiApplication::modalWindow();
    for (const QWindow* w = window; modal && w; w = w->transientParent()) {
        if (w == modal)
            return false;
    }
    return modal != nullptr;
}

} // namespace

HeldInput::HeldInput()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    connect(&UiWaits(), &UiWaitState::ended, this, &HeldInput::schedule);
}

HeldInput::~HeldInput() = default;

bool HeldInput::eventFilter(QObject* watched, QEvent* event)
{
    // Input reaches a window first and only then the widget under it: it is taken there, once.
    if (!watched->isWindowType() || !event->spontaneous() || !isUserInput(event->type()))
        return false;
    if (!UiWaits().busy() && held_.empty())
        return false;
    if (event->type() == QEvent::Close)
        event->ignore(); // not closed, not yet
    return hold(static_cast<QWindow*>(watched), *event);
}

bool HeldInput::hold(QWindow* window, const QEvent& event)
{
    if (isKey(event) && static_cast<const QKeyEvent&>(event).isAutoRepeat())
        return true;
    // Of a run of moves only where the mouse ended matters.
    if (event.type() == QEvent::MouseMove && !held_.empty() && held_.back().window == window
        && held_.back().event->type() == QEvent::MouseMove) {
        held_.back().event.reset(event.clone());
        return true;
    }
    if (held_.size() >= kMostHeld && event.type() != QEvent::Close)
        return true;
    held_.push_back({window, std::unique_ptr<QEvent>(event.clone())});
    if (event.type() == QEvent::Close)
        emit closeHeld(window);
    return true;
}

void HeldInput::schedule()
{
    if (held_.empty() || scheduled_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &HeldInput::handOn, Qt::QueuedConnection);
}

// One event a turn: a wait that one of them starts holds the rest again, and a dialog one of
// them opens meets the rest as if they came then.
void HeldInput::handOn()
{
    scheduled_ = false;
    if (UiWaits().busy())
        return; // the end of that wait schedules the next turn
    while (!held_.empty()) {
        const Held next = std::move(held_.front());
        held_.pop_front();
        if (!next.window || blockedByModal(next.window))
            continue;
        schedule(); // the next turn, after this handler or within a dialog it opens
        QCoreApplication::sendEvent(next.window, next.event.get());
        return;
    }
}

HeldInput& HeldInputs()
{
    static HeldInput input;
    return input;
}

} // namespace tarvelo
