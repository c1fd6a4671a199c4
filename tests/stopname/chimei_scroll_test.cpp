// chimei_scroll_test.cpp: the scroll sequence (wait, rise, wrap, wait) against a clock the test moves.
#include "stopname/chimei_scroll.h"

#include <gtest/gtest.h>

namespace tarvelo::stopname {
namespace {

// A 224-pixel strip in a 192-pixel window at Speed 200 (one pixel per pass): it wraps when
// its top reaches -(224 + 192) = -416, after 608 passes.
constexpr int kWindow = 192;
constexpr int kStrip = 224;
constexpr int kWait = 100;
constexpr int kOnePixel = 200;
constexpr int kRise = kWindow + kStrip + kWindow;

TEST(ChimeiScroll, WaitsBelowTheWindowRisesWrapsAndWaitsAgain)
{
    ChimeiScroll s;
    s.start(1000, kWindow, kStrip, kWait);
    struct Step {
        qint64 now;
        int top;
        bool waiting;
    };
    const Step steps[] = {
        {1000, 192, true},
        {1000 + kWait - 1, 192, true},
        {1000 + kWait, 192, false},
        {1000 + kWait + 1, 191, false},
        {1000 + kWait + 192, 0, false},
        {1000 + kWait + kRise - 1, -415, false},
        {1000 + kWait + kRise, 192, true}, // wrapped: below the window again
        {1000 + kWait + kRise + kWait - 1, 192, true},
        {1000 + kWait + kRise + kWait + 10, 182, false},
    };
    for (const Step& step : steps) {
        s.advance(step.now, kOnePixel, kWait);
        EXPECT_EQ(s.top(), step.top) << "at " << step.now;
        EXPECT_EQ(s.waiting(), step.waiting) << "at " << step.now;
        EXPECT_TRUE(s.running());
    }
}

TEST(ChimeiScroll, ALateStepCatchesUpAcrossWraps)
{
    ChimeiScroll s;
    s.start(0, kWindow, kStrip, kWait);
    const qint64 cycle = kWait + kRise;
    s.advance(3 * cycle + kWait + 50, kOnePixel, kWait);
    EXPECT_EQ(s.top(), 192 - 50);
}

TEST(ChimeiScroll, DefaultSpeedRisesAPixelEvery40Passes)
{
    ChimeiScroll s;
    s.start(0, kWindow, kStrip, 0);
    s.advance(40, 5, 0);
    EXPECT_EQ(s.top(), 191);
    s.advance(1000, 5, 0);
    EXPECT_EQ(s.top(), 192 - 25); // 25 pixels a second
}

TEST(ChimeiScroll, SpeedBelowOneMovesAsOneAndANegativeWaitIsNoWait)
{
    for (const int speed : {1, 0, -5, -32768}) {
        ChimeiScroll s;
        s.start(0, kWindow, kStrip, -3000);
        s.advance(200, speed, -3000);
        EXPECT_EQ(s.top(), 191) << "Speed " << speed;
        EXPECT_FALSE(s.waiting());
    }
}

// What the window shows: the strip's top while any of it is in sight, else nothing.
constexpr int kNothing = 1 << 20;

int shownBy(const ChimeiScroll& s)
{
    return s.top() < kWindow && s.top() + kStrip > 0 ? s.top() : kNothing;
}

// Stepping the clock a millisecond at a time through two cycles, the window shows the strip
// otherwise exactly when nextChange foresaw it the moment before: never sooner, never later,
// also across the stretch above the window, the wrap and the wait.
TEST(ChimeiScroll, NextChangeForeseesEveryChangeOfWhatTheWindowShows)
{
    for (const int speed : {1, 5, 13, 200, 2000}) {
        SCOPED_TRACE(testing::Message() << "Speed " << speed);
        ChimeiScroll s;
        s.start(0, kWindow, kStrip, kWait);
        const qint64 cycle = kWait + (kRise * 200 + speed - 1) / speed;
        int shown = shownBy(s);
        qint64 foreseen = *s.nextChange(speed, kWait);
        int changes = 0;
        for (qint64 now = 1; now <= 2 * cycle; ++now) {
            s.advance(now, speed, kWait);
            const bool changed = shownBy(s) != shown;
            ASSERT_EQ(changed, now == foreseen) << "at " << now;
            if (changed) {
                ++changes;
                shown = shownBy(s);
                foreseen = *s.nextChange(speed, kWait);
            }
        }
        EXPECT_GT(changes, 2 * 2);
    }
}

// Changes closer together than a display frame are shown a frame apart; others at their time.
TEST(ChimeiScroll, NextStepKeepsAFrameBetweenSteps)
{
    ChimeiScroll s;
    s.start(0, kWindow, kStrip, 0);
    EXPECT_EQ(s.nextStep(0, 2000, 0), ChimeiScroll::kFrameMs);
    EXPECT_EQ(s.nextStep(0, 5, 0), 21); // 191.5 still shows at 192
    s.advance(21, 5, 0);
    EXPECT_EQ(s.top(), 191);
    EXPECT_EQ(s.nextStep(21, 5, 0), 61);
}

TEST(ChimeiScroll, PausedTimeIsLeftOut)
{
    ChimeiScroll s;
    s.start(0, kWindow, kStrip, kWait);
    s.advance(kWait + 50, kOnePixel, kWait);
    s.pause(kWait + 50);
    EXPECT_FALSE(s.nextChange(kOnePixel, kWait)) << "nothing falls due while paused";
    s.advance(5000, kOnePixel, kWait);
    EXPECT_EQ(s.top(), 142);
    s.resume(5000);
    s.advance(5010, kOnePixel, kWait);
    EXPECT_EQ(s.top(), 132);

    // Started paused, the start wait counts from the resume.
    s.start(0, kWindow, kStrip, kWait, true);
    s.resume(1000);
    s.advance(1000 + kWait - 1, kOnePixel, kWait);
    EXPECT_TRUE(s.waiting());
    s.advance(1000 + kWait + 1, kOnePixel, kWait);
    EXPECT_EQ(s.top(), 191);
}

TEST(ChimeiScroll, StopLeavesTheStripAtTheTop)
{
    ChimeiScroll s;
    s.start(0, kWindow, kStrip, 0);
    s.advance(50, kOnePixel, 0);
    s.stop();
    EXPECT_FALSE(s.running());
    EXPECT_FALSE(s.nextChange(kOnePixel, 0));
    EXPECT_EQ(s.top(), 0);
    s.advance(500, kOnePixel, 0);
    EXPECT_EQ(s.top(), 0);
}

} // namespace
} // namespace tarvelo::stopname
