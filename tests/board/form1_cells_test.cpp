// form1_cells_test.cpp: blanking the fare cells, the panel picture set-up and the clock tick.
#include "board/board_layout.h"
#include "board/form1.h"
#include "digit/m_degit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

using namespace tarvelo::board;

TEST(Form1Cells, InitFareCellsShowsOnlyTheUnlitPattern)
{
    Form1 board;
    board.Degit(1)->setValue(DigitValue(qint16(230)));
    board.Degit(2)->ResetDegit(true);
    board.Degit(3)->setValue(DigitValue(QStringLiteral("12")));
    board.Degit(4)->setZeroMode(1);
    board.Degit(4)->setValue(DigitValue(qint16(0)));
    board.InitFareCells();

    M_Degit blank;
    blank.resize(52, 20);
    blank.setDegitStyle(1);
    blank.ResetDegit(false);
    ASSERT_EQ(blank.image().size(), QSize(52, 20));
    M_Degit lit;
    lit.resize(52, 20);
    lit.setDegitStyle(1);
    lit.ResetDegit(true);
    ASSERT_FALSE(lit.image() == blank.image()); // the comparison below can tell lit from unlit
    for (int k = 1; k <= kCellCount; ++k) {
        EXPECT_EQ(board.Degit(k)->DegitStyle(), 1) << k;
        EXPECT_TRUE(board.Degit(k)->image() == blank.image()) << "cell " << k;
    }
}

// A first start: the board at the top-left corner, labels numbered 1..84, every cell blank.
TEST(Form1Cells, StartUpShowsTheDefaultBoard)
{
    Form1 board;
    board.Form_Load();
    EXPECT_EQ(board.pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    EXPECT_EQ(board.lblSeiriNum(1)->text(), QStringLiteral("１"));
    EXPECT_EQ(board.lblSeiriNum(84)->text(), QStringLiteral("８４"));
    EXPECT_FALSE(board.PanelPicture().isNull());
    for (int k = 1; k <= kCellCount; ++k)
        EXPECT_EQ(board.Degit(k)->Value(), DigitValue(QString())) << k;
}

TEST(Form1Cells, PanelSetUpGivesEveryModeTheBuiltInPicture)
{
    Form1 board;
    ASSERT_EQ(board.imgRes(0).size(), QSize(736, 307));
    board.SetupPanelPicture();
    EXPECT_TRUE(board.PanelPicture() == board.imgRes(0));
    EXPECT_TRUE(board.imgRes(1) == board.imgRes(0));
    EXPECT_TRUE(board.imgRes(2) == board.imgRes(0));
}

// The built-in panel must line up with the cells and labels the board places over it.
TEST(Form1Cells, BuiltInPanelLinesUpWithTheCellsAndLabels)
{
    Form1 board;
    const QImage panel = board.imgRes(0);
    // The band's last rows lie under the cell, so only the part above the cell is band.
    auto isBlackBand = [&](int k) {
        const QRect r = labelRect(k);
        for (int y = r.top(); y < cellRect(k).top(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(panel.pixel(x, y)) > 8)
                    return false;
        return true;
    };
    auto isGreyField = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(panel.pixel(x, y)) < 120)
                    return false;
        return true;
    };
    for (int k = 1; k <= kCellCount; ++k) {
        EXPECT_TRUE(isBlackBand(k)) << "label band " << k;
        EXPECT_TRUE(isGreyField(cellRect(k))) << "digit field " << k;
        // Just outside the field is the dark grid again.
        EXPECT_LT(qGray(panel.pixel(cellRect(k).topLeft() - QPoint(1, 0))), 80) << k;
    }
    const QColor frame = panel.pixelColor(5, 150);
    EXPECT_GT(frame.green(), frame.red());
    EXPECT_GT(frame.lightness(), 140);
}

TEST(Form1Cells, ClockTickWritesHoursAndMinutesAsNumbers)
{
    Form1 board;
    board.Timer1_Timer(QTime(9, 5, 30));
    EXPECT_EQ(board.TimeDegit(0)->Value(), DigitValue(qint16(9)));
    EXPECT_EQ(board.TimeDegit(1)->Value(), DigitValue(qint16(5)));
    board.Timer1_Timer(QTime(23, 59, 59));
    EXPECT_EQ(board.TimeDegit(0)->Value(), DigitValue(qint16(23)));
    EXPECT_EQ(board.TimeDegit(1)->Value(), DigitValue(qint16(59)));
}
