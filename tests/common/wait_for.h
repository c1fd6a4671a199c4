// wait_for.h: polling a condition that another process brings about, for the tests that drive a real program.
#pragma once

#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace tarvelo::test {

// Polls until ready() holds; false when the time is up first.
inline bool waitFor(const std::function<bool()>& ready, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace tarvelo::test
