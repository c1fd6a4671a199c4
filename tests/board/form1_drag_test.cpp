// form1_drag_test.cpp: the board follows a left-button drag on its background and nothing else.
#include "board/form1.h"
#include "digit/m_degit.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvelo::board;

class Form1Drag : public testing::Test {
protected:
    void SetUp() override
    {
        board.Form_Load();
        board.move(100, 100);
        board.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
        start = board.pos();
    }

    // Presses at a point of the board, drags by (40, 30) and releases, as the window system would.
    void drag(Qt::MouseButton button, const QPoint& at)
    {
        QWindow* window = board.windowHandle();
        QTest::mousePress(window, button, {}, at);
        QTest::mouseMove(window, at + QPoint(40, 30));
        QTest::mouseRelease(window, button, {}, at + QPoint(40, 30) - (board.pos() - start));
    }

    Form1 board;
    QPoint start;
};

TEST_F(Form1Drag, LeftDragOnTheBackgroundMovesTheBoard)
{
    drag(Qt::LeftButton, QPoint(8, 150)); // the frame left of the first column
    EXPECT_EQ(board.pos(), start + QPoint(40, 30));
}

TEST_F(Form1Drag, LabelsPassThePressToTheBoard)
{
    drag(Qt::LeftButton, board.lblSeiriNum(12)->geometry().center());
    EXPECT_EQ(board.pos(), start + QPoint(40, 30));
}

TEST_F(Form1Drag, PressOnACellDoesNotMoveTheBoard)
{
    drag(Qt::LeftButton, board.Degit(12)->geometry().center());
    EXPECT_EQ(board.pos(), start);
}

TEST_F(Form1Drag, OtherButtonsDoNothing)
{
    drag(Qt::RightButton, QPoint(8, 150));
    drag(Qt::MiddleButton, QPoint(8, 150));
    EXPECT_EQ(board.pos(), start);
}
