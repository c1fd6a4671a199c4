// chimei_scroll.h: the scroll of a long stop name as a state machine stepped by a millisecond clock.
#pragma once

#include <QtGlobal>
#include <optional>

namespace tarvelo::stopname {

// A scroll waits with the strip below the window, then raises it by Speed/200 pixels per
// pass until its bottom edge is a window height above the window's top, drops it below the
// window again and waits again. Passes are paced by the clock, one per millisecond, so the
// default Speed of 5 rises at 25 pixels a second whatever the frame rate of the caller.
class ChimeiScroll {
public:
    static constexpr int kPassesPerSecond = 1000;

    // Puts the strip's top edge at the window's bottom and waits startWait ms from now, or
    // from when it is resumed if it starts paused.
    void start(qint64 now, int windowHeight, int stripHeight, int startWait, bool paused = false);
    // Ends the scroll with the strip's top edge at 0.
    void stop();
    // While paused no pass falls due; on resuming the scroll goes on where it stood, the
    // paused time left out (a strip nobody sees need not move).
    void pause(qint64 now);
    void resume(qint64 now);
    // Runs every pass that is due at now. A Speed below 1 moves as 1, a negative wait is no wait.
    void advance(qint64 now, int speed, int startWait);

    bool running() const { return phase_ != Phase::Idle; }
    bool waiting() const { return phase_ == Phase::Waiting; }
    int top() const { return top_; } // the whole pixel the strip is shown at

private:
    enum class Phase { Idle, Waiting, Rising };

    Phase phase_ = Phase::Idle;
    int windowHeight_ = 0;
    int stripHeight_ = 0;
    qint64 waitEnd_ = 0;
    qint64 passesDone_ = 0; // the clock time up to which passes have run
    double p_ = 0;          // keeps the fraction the shown position drops
    std::optional<qint64> pausedAt_;
    int top_ = 0;
};

} // namespace tarvelo::stopname
