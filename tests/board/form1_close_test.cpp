// form1_close_test.cpp: the board refuses every close request; only the console ends the program.
#include "board/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvelo::board;

TEST(Form1Close, RefusesEveryCloseRequest)
{
    Form1 board;
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    QSignalSpy quit(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    // A close from the program, and the one a window manager sends (Alt+F4).
    EXPECT_FALSE(board.close());
    QCloseEvent fromWindowManager;
    QCoreApplication::sendEvent(board.windowHandle(), &fromWindowManager);
    EXPECT_FALSE(fromWindowManager.isAccepted());
    QCoreApplication::processEvents();
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(quit.count(), 0);
}
