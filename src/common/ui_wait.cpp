// ui_wait.cpp: a local event loop, its input held back, in place of sleeping the thread.
#include "common/ui_wait.h"

#include "common/held_input.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace tarvelo {
namespace {

constexpr int kPollMs = 2;

bool wait(int ms, const std::function<bool()>& done, bool interruptible)
{
    if (ms <= 0 || (done && done()))
        return true;
    const UiWaitScope busy;
    QEventLoop loop;
    bool interrupted = false;
    if (interruptible) {
        QObject::connect(&UiWaits(), &UiWaitState::interrupted, &loop, [&] {
            interrupted = true;
            loop.quit();
        });
    }
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(ms);
    QTimer poll;
    if (done) {
        poll.setTimerType(Qt::PreciseTimer);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        poll.start(kPollMs);
    }
    // Not ExcludeUserInputEvents: the window system would keep that input until its next event
    // of any kind, and take a held key's repeats for new presses. HeldInput holds it instead.
    loop.exec();
    return !interrupted;
}

} // namespace

UiWaitState& UiWaits()
{
    static UiWaitState state;
    return state;
}

UiWaitScope::UiWaitScope()
{
    HeldInputs(); // from the first wait on, input that comes during one is held
    ++UiWaits().depth_;
}

UiWaitScope::~UiWaitScope()
{
    if (--UiWaits().depth_ == 0)
        emit UiWaits().ended();
}

void UiWait(int ms, const std::function<bool()>& done)
{
    wait(ms, done, false);
}

bool UiWaitUnlessInterrupted(int ms, const std::function<bool()>& done)
{
    return wait(ms, done, true);
}

void UiFlush()
{
    const UiWaitScope busy;
    QCoreApplication::processEvents();
}

} // namespace tarvelo
