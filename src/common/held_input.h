// held_input.h: the user's input that arrives during a blocking wait, held and handed on in order
// as soon as the wait ends.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <deque>
#include <memory>

namespace tarvelo {

// While the interface is busy (UiWaits), what the window system gives the program's windows
// from the user (mouse, wheel, keys, touch, the window manager's close requests) is held
// instead of delivered. When the outermost wait ends it is handed on at once, in the order it
// came, with no further event needed; input that comes while some is still waiting its turn
// queues behind it. Held input for a window that a modal dialog blocks by then goes, as the
// window system's own would: a key typed before a question appears never answers it.
// Repeats of a held key are not kept: a press held through a wait is one press.
class HeldInput final : public QObject {
    Q_OBJECT

public:
    HeldInput();
    ~HeldInput() override;

    // How many events wait their turn.
    size_t waiting() const { return held_.size(); }

signals:
    // A close request of window came during a wait; it is asked once the wait is over.
    void closeHeld(QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QPointer<QWindow> window;
        std::unique_ptr<QEvent> event;
    };

    bool hold(QWindow* window, const QEvent& event);
    void schedule();
    void handOn();

    std::deque<Held> held_;
    bool scheduled_ = false;
};

// The run's held input, watching the application from its first use on.
HeldInput& HeldInputs();

} // namespace tarvelo
