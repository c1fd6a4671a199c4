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
    // At most one step per display frame; the passes within it are counted by the clock.
    static constexpr int kFrameMs = 16;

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
    // The clock time of the next pass after which the window shows the strip otherwise than
    // now: moved by a pixel, or coming back into the window after it has been out of sight.
    // None while idle or paused.
    std::optional<qint64> nextChange(int speed, int startWait) const;
    // When to show that change, after a step at lastStep: changes closer together than a
    // display frame are shown a frame apart.
    std::optional<qint64> nextStep(qint64 lastStep, int speed, int startWait) const;

    bool running() const { return phase_ != Phase::Idle; }
    bool waiting() const { return phase_ == Phase::Waiting; }
    int top() const { return top_; } // the whole pixel the strip is shown at

private:
    enum class Phase { Idle, Waiting, Rising };

    bool inSight(int top) const { return top < windowHeight_ && top + stripHeight_ > 0; }
    // Passes from the present one until the strip's top first satisfies `reached`, rising from
    // position q at v steps a pass; `reached` turns true once and stays so as the strip rises.
    template <typename Reached>
    qint64 passesUntil(qint64 q, qint64 v, Reached reached) const;
    qint64 passesToWrap(qint64 q, qint64 v) const;
    qint64 passesIntoSight(qint64 v) const;

    Phase phase_ = Phase::Idle;
    int windowHeight_ = 0;
    int stripHeight_ = 0;
    qint64 waitEnd_ = 0;
    qint64 passesDone_ = 0; // the clock time up to which passes have run
    qint64 q_ = 0;          // the strip's top in 1/200 pixel, the steps of Speed: exact, and
                            // keeping the fraction the shown position drops
    std::optional<qint64> pausedAt_;
    int top_ = 0;
};

} // namespace tarvelo::stopname
