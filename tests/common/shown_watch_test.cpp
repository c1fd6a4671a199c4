// shown_watch_test.cpp: the watch speaks once, only when every window is on screen and painted.
#include "common/shown_watch.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tarvelo;

namespace {

// Shows two windows one after the other and uses a signal spy to check when allShown arrives and
// how often. The counters record each window's paint events, so the first test can tell a window
// that is merely shown from one already painted.
struct PaintCounter : QWidget {
    int painted = 0;
    void paintEvent(QPaintEvent*) override { ++painted; }
};

} // namespace

TEST(ShownWatch, WaitsForTheLastWindowAndSpeaksOnceAfterBothArePainted)
{
    PaintCounter board, console;
    ShownWatch watch({&board, &console});
    QSignalSpy shown(&watch, &ShownWatch::allShown);
    int paintedWhenShown = 0;
    // The smaller count is taken at the moment of the signal: one unpainted window leaves it at 0,
    // and the check for at least 1 fails.
    QObject::connect(&watch, &ShownWatch::allShown, [&] { paintedWhenShown = std::min(board.painted, console.painted); });

    board.show();
    QTest::qWait(50);
    EXPECT_EQ(shown.count(), 0) << "spoke with one window still hidden";

    console.show();
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_GE(paintedWhenShown, 1) << "spoke before both windows were painted";

    console.hide();
    console.show();
    QTest::qWait(50);
    EXPECT_EQ(shown.count(), 1);
}

TEST(ShownWatch, AWindowAlreadyShownCountsAndEndsNoWaitEarly)
{
    QWidget first, second;
    first.show();
    // The first window must be exposed before the watch is built, or this would only repeat the
    // test above.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    ShownWatch watch({&first, &second});
    QSignalSpy shown(&watch, &ShownWatch::allShown);
    QTest::qWait(50);
    EXPECT_EQ(shown.count(), 0);
    second.show();
    EXPECT_TRUE(shown.wait(2000));
}
