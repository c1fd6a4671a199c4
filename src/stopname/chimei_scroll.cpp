// chimei_scroll.cpp: wait, rise, wrap and wait again, pass by pass as the clock allows.
#include "stopname/chimei_scroll.h"

#include <algorithm>
#include <cmath>

namespace tarvelo::stopname {

namespace {

constexpr qint64 kPassMs = 1000 / ChimeiScroll::kPassesPerSecond;
constexpr qint64 kStepsPerPixel = 200; // a Speed of 200 rises one pixel a pass

// The whole pixel a position shows at: the nearest, halves away from zero.
int topOf(qint64 q)
{
    return int(std::lround(double(q) / kStepsPerPixel));
}

} // namespace

void ChimeiScroll::start(qint64 now, int windowHeight, int stripHeight, int startWait, bool paused)
{
    pausedAt_ = paused ? std::optional(now) : std::nullopt;
    windowHeight_ = windowHeight;
    stripHeight_ = stripHeight;
    phase_ = Phase::Waiting;
    waitEnd_ = now + std::max(startWait, 0);
    q_ = windowHeight * kStepsPerPixel;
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

template <typename Reached>
qint64 ChimeiScroll::passesUntil(qint64 q, qint64 v, Reached reached) const
{
    // By this pass the strip has wrapped, and every condition asked for holds.
    qint64 lo = 1;
    qint64 hi = (q + (qint64(windowHeight_) + stripHeight_ + 1) * kStepsPerPixel) / v + 1;
    while (lo < hi) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (reached(topOf(q - mid * v)))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

qint64 ChimeiScroll::passesToWrap(qint64 q, qint64 v) const
{
    // Gone from the window and a further window height.
    return passesUntil(q, v, [this](int top) { return top + stripHeight_ <= -windowHeight_; });
}

qint64 ChimeiScroll::passesIntoSight(qint64 v) const
{
    return passesUntil(qint64(windowHeight_) * kStepsPerPixel, v, [this](int top) { return top < windowHeight_; });
}

void ChimeiScroll::advance(qint64 now, int speed, int startWait)
{
    if (pausedAt_)
        return;
    const qint64 v = std::max(speed, 1);
    while (phase_ != Phase::Idle) {
        if (phase_ == Phase::Waiting) {
            if (now < waitEnd_)
                return;
            phase_ = Phase::Rising;
            passesDone_ = waitEnd_;
            q_ = windowHeight_ * kStepsPerPixel;
        }
        const qint64 due = std::max<qint64>((now - passesDone_) / kPassMs, 0);
        const qint64 toWrap = passesToWrap(q_, v);
        if (due < toWrap) {
            passesDone_ += due * kPassMs;
            q_ -= due * v;
            top_ = topOf(q_);
            return;
        }
        // Again from below, after a wait.
        passesDone_ += toWrap * kPassMs;
        q_ = windowHeight_ * kStepsPerPixel;
        top_ = windowHeight_;
        phase_ = Phase::Waiting;
        waitEnd_ = passesDone_ + std::max(startWait, 0);
    }
}

std::optional<qint64> ChimeiScroll::nextChange(int speed, int startWait) const
{
    if (phase_ == Phase::Idle || pausedAt_)
        return std::nullopt;
    const qint64 v = std::max(speed, 1);
    if (phase_ == Phase::Waiting)
        return waitEnd_ + passesIntoSight(v) * kPassMs;
    if (inSight(top_)) {
        const int shown = top_;
        return passesDone_ + passesUntil(q_, v, [shown](int top) { return top != shown; }) * kPassMs;
    }
    if (top_ >= windowHeight_)
        return passesDone_ + passesUntil(q_, v, [this](int top) { return top < windowHeight_; }) * kPassMs;
    // Above the window the strip shows nothing until it has wrapped, waited and risen again.
    return passesDone_ + passesToWrap(q_, v) * kPassMs + std::max(startWait, 0) + passesIntoSight(v) * kPassMs;
}

std::optional<qint64> ChimeiScroll::nextStep(qint64 lastStep, int speed, int startWait) const
{
    const std::optional<qint64> change = nextChange(speed, startWait);
    if (!change)
        return std::nullopt;
    return std::max(*change, lastStep + kFrameMs);
}

} // namespace tarvelo::stopname
