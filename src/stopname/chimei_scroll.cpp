// chimei_scroll.cpp: wait, rise, wrap and wait again, pass by pass as the clock allows.
#include "stopname/chimei_scroll.h"

#include <algorithm>
#include <cmath>

namespace tarvelo::stopname {

namespace {

constexpr qint64 kPassMs = 1000 / ChimeiScroll::kPassesPerSecond;

} // namespace

void ChimeiScroll::start(qint64 now, int windowHeight, int stripHeight, int startWait, bool paused)
{
    pausedAt_ = paused ? std::optional(now) : std::nullopt;
    windowHeight_ = windowHeight;
    stripHeight_ = stripHeight;
    phase_ = Phase::Waiting;
    waitEnd_ = now + std::max(startWait, 0);
    p_ = windowHeight;
    top_ = windowHeight;
}

void ChimeiScroll::stop()
{
    phase_ = Phase::Idle;
    top_ = 0;
}

void ChimeiScroll::pause(qint64 now)
{
    if (!pausedAt_)
        pausedAt_ = now;
}

void ChimeiScroll::resume(qint64 now)
{
    if (!pausedAt_)
        return;
    const qint64 paused = now - *pausedAt_;
    waitEnd_ += paused;
    passesDone_ += paused;
    pausedAt_.reset();
}

void ChimeiScroll::advance(qint64 now, int speed, int startWait)
{
    if (pausedAt_)
        return;
    const double step = std::max(speed, 1) / 200.0;
    while (phase_ != Phase::Idle) {
        if (phase_ == Phase::Waiting) {
            if (now < waitEnd_)
                return;
            phase_ = Phase::Rising;
            passesDone_ = waitEnd_;
            p_ = windowHeight_;
        }
        while (passesDone_ + kPassMs <= now) {
            passesDone_ += kPassMs;
            p_ -= step;
            top_ = int(std::lround(p_));
            if (top_ + stripHeight_ <= -windowHeight_) {
                // Gone from the window and a further window height: again from below, after a wait.
                top_ = windowHeight_;
                p_ = windowHeight_;
                phase_ = Phase::Waiting;
                waitEnd_ = passesDone_ + std::max(startWait, 0);
                break;
            }
        }
        if (phase_ == Phase::Rising)
            return;
    }
}

} // namespace tarvelo::stopname
