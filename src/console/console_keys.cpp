// console_keys.cpp: the shortcut table and the filter that hands bound keys to the console's operations.
#include "console/console_keys.h"

#include <algorithm>

#include "board/form1.h"
#include "console/frm_ctl.h"

#include <QApplication>
#include <QKeyEvent>

#include <array>

namespace tarvelo::console {
namespace {

struct KeyBinding {
    int key; // Qt::Key
    KeyAction action;
};

// Every shortcut, main keyboard and numeric keypad alike.
constexpr std::array kBindings{
    KeyBinding{Qt::Key_0, KeyAction::Digit},
    KeyBinding{Qt::Key_1, KeyAction::Digit},
    KeyBinding{Qt::Key_2, KeyAction::Digit},
    KeyBinding{Qt::Key_3, KeyAction::Digit},
    KeyBinding{Qt::Key_4, KeyAction::Digit},
    KeyBinding{Qt::Key_5, KeyAction::Digit},
    KeyBinding{Qt::Key_6, KeyAction::Digit},
    KeyBinding{Qt::Key_7, KeyAction::Digit},
    KeyBinding{Qt::Key_8, KeyAction::Digit},
    KeyBinding{Qt::Key_9, KeyAction::Digit},
    KeyBinding{Qt::Key_R, KeyAction::RouteKey},
    KeyBinding{Qt::Key_Slash, KeyAction::RouteKey},
    KeyBinding{Qt::Key_S, KeyAction::SectionKey},
    KeyBinding{Qt::Key_Asterisk, KeyAction::SectionKey},
    KeyBinding{Qt::Key_Return, KeyAction::Reset},
    KeyBinding{Qt::Key_Enter, KeyAction::Reset},
    KeyBinding{Qt::Key_Right, KeyAction::Forward},
    KeyBinding{Qt::Key_PageDown, KeyAction::Forward},
    KeyBinding{Qt::Key_Plus, KeyAction::Forward},
    KeyBinding{Qt::Key_Left, KeyAction::Back},
    KeyBinding{Qt::Key_PageUp, KeyAction::Back},
    KeyBinding{Qt::Key_Minus, KeyAction::Back},
    KeyBinding{Qt::Key_N, KeyAction::LateNight},
};

const KeyBinding* bindingOf(int key)
{
    for (const KeyBinding& b : kBindings) {
        if (b.key == key)
            return &b;
    }
    return nullptr;
}

} // namespace

ConsoleKeys::ConsoleKeys(frmCtl& console, board::Form1& board) : QObject(&console), console_(console), board_(board)
{
    qApp->installEventFilter(this);
}

ConsoleKeys::~ConsoleKeys()
{
    qApp->removeEventFilter(this);
}

bool ConsoleKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key released anywhere, or while the program is in the background, can be pressed anew.
    if (event->type() == QEvent::ApplicationStateChange
        && static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
        down_.clear();
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        const auto* release = static_cast<QKeyEvent*>(event);
        if (down_.remove(release->key()))
            released_ = {release->key(), release->timestamp()};
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const QWidget* active = QApplication::activeWindow();
    if (active != &console_ && active != &board_ && std::ranges::find(windows_, active) == windows_.end())
        return false;
    // Only plain keys; with Ctrl or Alt a key is not meant for the console.
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const KeyBinding* binding = bindingOf(key->key());
    if (!binding || others != Qt::NoModifier)
        return false;
    // The press reaches the focused control first and bubbles up its parents; it is taken once.
    if (const auto* widget = qobject_cast<QWidget*>(watched); !widget || widget->window() != active)
        return false;
    // X11 repeats a held key as a release and a press at one time; the repeat flag on them may
    // be missing when the two came apart, or when they were held back. (Keys made by the
    // program itself carry no time.)
    const bool repeat = key->isAutoRepeat() || down_.contains(key->key())
        || (released_ && released_->key == key->key() && key->timestamp() != 0
            && released_->timestamp == key->timestamp());
    down_.insert(key->key());
    released_.reset();
    if (!repeat)
        press(binding->action, key->key());
    return true;
}

void ConsoleKeys::press(KeyAction action, int key)
{
    // The keypad's keys are pressed only where they can be seen.
    const bool keypadInFront = console_.HiddenFrame() == 0;
    switch (action) {
    case KeyAction::Digit:
        if (keypadInFront)
            console_.PressKey(key - Qt::Key_0);
        break;
    case KeyAction::RouteKey:
        if (keypadInFront)
            console_.PressKey(kRouteKey);
        break;
    case KeyAction::SectionKey:
        if (keypadInFront)
            console_.PressKey(kSectionKey);
        break;
    case KeyAction::Reset: console_.Reset(keypadInFront ? 1 : 0); break;
    case KeyAction::Forward: console_.Step(1); break;
    case KeyAction::Back: console_.Step(0); break;
    case KeyAction::LateNight: console_.SetLateNight(!console_.lateNight()); break;
    }
}

} // namespace tarvelo::console
