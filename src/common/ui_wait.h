// ui_wait.h: the interface's blocking waits (a sound played to its end, the lamp test), during
// which no user-facing handler may start.
#pragma once

#include <QObject>

#include <functional>

namespace tarvelo {

// Whether a blocking wait is running, and when the last one ends. Handlers that a user or a
// remote caller can start (a close request, a remote call) ask busy() first and, if so, defer
// or refuse; a deferred request waits for ended().
class UiWaitState : public QObject {
    Q_OBJECT

public:
    bool busy() const { return depth_ > 0; }

    // Ends at once every wait that may be cut short (see UiWaitUnlessInterrupted), as a close
    // request does to a sound played to its end. Waits that must run their time go on.
    void interrupt() { emit interrupted(); }

signals:
    // The outermost wait has ended; queued (not direct) handlers of this see busy() false.
    void ended();
    void interrupted();

private:
    friend class UiWaitScope;
    int depth_ = 0;
};

// The state of the run.
UiWaitState& UiWaits();

// Marks the interface busy for its lifetime; scopes nest. The user's input that arrives
// meanwhile is held and handed on, in order, as soon as the outermost scope ends (HeldInput).
class UiWaitScope {
public:
    UiWaitScope();
    ~UiWaitScope();
    UiWaitScope(const UiWaitScope&) = delete;
    UiWaitScope& operator=(const UiWaitScope&) = delete;
};

// Returns after `ms` milliseconds, or sooner once `done` (checked every few milliseconds) says
// so. Meanwhile the interface is busy and takes no user input, as if the thread were blocked,
// but paints, timers, sound streaming and other queued work still run; input waits until the
// return. A wait of 0 or less returns at once.
void UiWait(int ms, const std::function<bool()>& done = {});

// The same wait, which UiWaitState::interrupt also ends: false when it did.
bool UiWaitUnlessInterrupted(int ms, const std::function<bool()>& done = {});

// Runs the paints and queued work pending now, as a wait of no length: input that arrives
// meanwhile waits until the return.
void UiFlush();

} // namespace tarvelo
