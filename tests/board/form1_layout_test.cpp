// form1_layout_test.cpp: where the board puts its cells and labels, and the shape of its window.
#include "board/form1.h"
#include "digit/m_degit.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "qstring_printer.h"

using namespace tarvelo::board;

// The listed cases sit at the ends and in the middle of the grid of 12 columns by 7 rows, numbered
// row by row: 13 returns to x 26 one row down, and 44 is column 8 of row 4. Cell and label have
// separate x values because they differ by a pixel in some columns, as 257 and 256 for position 5.
TEST(Form1Layout, CellsAndLabelsFollowTheColumnAndRowTables)
{
    Form1 board;
    struct Case {
        int k;
        QPoint cell, label;
    };
    const Case cases[] = {
        {1, {26, 40}, {26, 25}},     {5, {257, 40}, {256, 25}},  {12, {660, 40}, {661, 25}},
        {13, {26, 78}, {26, 63}},    {44, {430, 151}, {429, 136}}, {73, {26, 263}, {26, 248}},
        {84, {660, 263}, {661, 248}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(board.Degit(c.k)->geometry(), QRect(c.cell, QSize(52, 20)));
        EXPECT_EQ(board.lblSeiriNum(c.k)->geometry(), QRect(c.label, QSize(52, 16)));
    }
    for (int k = 1; k <= 84; ++k) {
        // The board is not shown here, so isVisible() would be false for every child; isHidden()
        // reports only an explicit hide.
        EXPECT_FALSE(board.Degit(k)->isHidden()) << k;
        EXPECT_FALSE(board.lblSeiriNum(k)->isHidden()) << k;
        // Each label sits directly above its own cell, its last rows under it.
        EXPECT_LT(board.lblSeiriNum(k)->geometry().top(), board.Degit(k)->geometry().top()) << k;
        // childAt() returns the topmost child, so this checks stacking as well as overlap. Label 5
        // covers rows 25 to 40 and its cell starts at (257, 40); the label's bottom left is (256,
        // 40), so the step of one pixel right is needed to land on the cell.
        EXPECT_EQ(board.childAt(board.lblSeiriNum(k)->geometry().bottomLeft() + QPoint(1, 0)), board.Degit(k)) << k;
    }
}

TEST(Form1Layout, TemplatesClockAndStripAreHidden)
{
    Form1 board;
    EXPECT_EQ(board.Degit(0)->geometry(), QRect(140, 2, 52, 20));
    EXPECT_EQ(board.lblSeiriNum(0)->geometry(), QRect(79, 3, 52, 16));
    EXPECT_EQ(board.TimeDegit(0)->geometry(), QRect(363, 2, 26, 20));
    EXPECT_EQ(board.TimeDegit(1)->geometry(), QRect(390, 2, 26, 20));
    EXPECT_EQ(board.ChimeiCtl()->geometry(), QRect(28, 285, 35, 192));
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(board.Degit(0)), static_cast<QWidget*>(board.lblSeiriNum(0)),
                       static_cast<QWidget*>(board.TimeDegit(0)), static_cast<QWidget*>(board.TimeDegit(1)),
                       static_cast<QWidget*>(board.ChimeiCtl())})
        EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(board.TimeDegit(0)->Keta(), 2);
    EXPECT_EQ(board.TimeDegit(1)->Keta(), 2);
    EXPECT_EQ(board.ChimeiCtl()->ForeColor(), 0x80C0FFu);
    EXPECT_EQ(board.ChimeiCtl()->Appearance(), 0);
    EXPECT_FALSE(board.Timer1().isActive());
    EXPECT_EQ(board.Timer1().interval(), 1000);
}

TEST(Form1Layout, FramelessTopLevelWindowWithRoundedCorners)
{
    Form1 board;
    board.Form_Load();
    EXPECT_EQ(board.size(), QSize(737, 307));
    EXPECT_TRUE(board.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(board.windowType(), Qt::Window); // a normal window, so it stays in the task bar
    // Renaming the test executable changes this expected title.
    EXPECT_EQ(board.windowTitle(), QStringLiteral("Tarvelo - 型番:board_tests")); // the executable's name

    // The window covers x 0 to 736 and y 0 to 306. The points next to the corners must stay in the
    // mask, so a larger rounding fails here.
    const QRegion mask = board.mask();
    for (const QPoint corner : {QPoint(0, 0), QPoint(736, 0), QPoint(0, 306), QPoint(736, 306)})
        EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
    for (const QPoint inside : {QPoint(1, 0), QPoint(0, 1), QPoint(735, 0), QPoint(736, 305), QPoint(368, 153)})
        EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
    EXPECT_FALSE(mask.contains(QPoint(737, 10)));
}
