// ui_wait_test.cpp: the interface is busy exactly while a blocking wait runs, and says when it ends.
#include "common/ui_wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(UiWait, BusyInsideQueuedWorkAndEndedOnceAfterNestedWaits)
{
    QSignalSpy ended(&UiWaits(), &UiWaitState::ended);
    bool busyInside = false;
    bool innerRan = false;
    // A timer that fires during the outer wait starts an inner one, as a sound inside a lamp test would.
    QTimer::singleShot(5, [&] {
        busyInside = UiWaits().busy();
        UiWait(10);
        innerRan = true;
    });
    UiWait(60);
    EXPECT_TRUE(busyInside);
    EXPECT_TRUE(innerRan);
    EXPECT_FALSE(UiWaits().busy());
    EXPECT_EQ(ended.count(), 1);
}

TEST(UiWait, DoneEndsTheWaitEarlyAndZeroDoesNotWait)
{
    QSignalSpy ended(&UiWaits(), &UiWaitState::ended);
    UiWait(0);
    UiWait(1000, [] { return true; });
    EXPECT_EQ(ended.count(), 0); // neither waited at all

    QElapsedTimer clock;
    clock.start();
    UiWait(5000, [&] { return clock.elapsed() >= 20; });
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(ended.count(), 1);
}

TEST(UiWait, InterruptEndsOnlyTheWaitsThatMayBeCutShort)
{
    bool inner = true;
    bool outerStillWaiting = false;
    // Inside a wait that runs its time, a wait that may be cut short, and the interrupt.
    QTimer::singleShot(5, [&] { inner = UiWaitUnlessInterrupted(60000); });
    QTimer::singleShot(10, [] { UiWaits().interrupt(); });
    QTimer::singleShot(30, [&] { outerStillWaiting = UiWaits().busy(); });
    UiWait(60);
    EXPECT_FALSE(inner);
    EXPECT_TRUE(outerStillWaiting);
    EXPECT_TRUE(UiWaitUnlessInterrupted(1)); // one not interrupted runs to its end
}
