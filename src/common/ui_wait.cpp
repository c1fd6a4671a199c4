// ui_wait.cpp: a local event loop that excludes user input, in place of sleeping the thread.
#include "common/ui_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace tarvelo {
namespace {

constexpr int kPollMs = 2;

} // namespace

UiWaitState& UiWaits()
{
    static UiWaitState state;
    return state;
}

UiWaitScope::UiWaitScope()
{
    ++UiWaits().depth_;
}

UiWaitScope::~UiWaitScope()
{
    if (--UiWaits().depth_ == 0)
        emit UiWaits().ended();
}

void UiWait(int ms, const std::function<bool()>& done)
{
    if (ms <= 0 || (done && done()))
        return;
    const UiWaitScope busy;
    QEventLoop loop;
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
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tarvelo
