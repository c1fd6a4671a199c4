// screen_change_test.cpp: a board and a strip moved from a plain screen to one of ratio 2 draw afresh for it.
#include "board/board_layout.h"
#include "board/form1.h"
#include "board/panel_face.h"
#include "digit/m_degit.h"
#include "stopname/chimei_ctl.h"

#include "../digit/cell_reader.h"

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

using namespace board;

class ScreenChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (QScreen* screen : QGuiApplication::screens())
            (screen->devicePixelRatio() == 1 ? plain : twice) = screen;
        ASSERT_TRUE(plain && twice) << "runs on the two screens of two_screens.json";
        ASSERT_EQ(twice->devicePixelRatio(), 2.0);
    }
    // Moves a window onto a screen and lets it paint there.
    static void moveTo(QWidget& window, const QScreen* screen)
    {
        window.move(screen->geometry().topLeft() + QPoint(20, 20));
        QApplication::processEvents();
        ASSERT_EQ(window.screen(), screen);
        window.grab();
    }
    QScreen* plain = nullptr;
    QScreen* twice = nullptr;
};

TEST_F(ScreenChange, BoardDrawsItsCellsAndPanelForTheNewScreen)
{
    Form1 board;
    board.Form_Load();
    board.show();
    moveTo(board, plain);
    board.Degit(7)->setValue(qint16(380));
    ASSERT_EQ(board.Degit(7)->image().devicePixelRatio(), 1.0);
    ASSERT_EQ(board.PanelPicture().devicePixelRatio(), 1.0);

    moveTo(board, twice);
    EXPECT_EQ(board.Degit(7)->image().size(), kCellSize * 2);
    EXPECT_EQ(ShownBy(*board.Degit(7)), QStringLiteral(" 380"));
    EXPECT_TRUE(board.PanelPicture() == DrawPanelFace(2));
    for (int m = 0; m < 3; ++m)
        EXPECT_EQ(board.imgRes(m).devicePixelRatio(), 2.0) << m;
}

// A cell given a value while hidden on its way to another screen draws it there when it shows.
TEST_F(ScreenChange, HiddenCellShowsWhatItWasGivenMeanwhile)
{
    QWidget window;
    auto* cell = new M_Degit(&window);
    window.resize(cell->size());
    window.show();
    moveTo(window, plain);
    window.hide();
    window.move(twice->geometry().topLeft() + QPoint(20, 20));
    cell->setValue(qint16(905));
    window.show();
    moveTo(window, twice);
    EXPECT_EQ(cell->image().devicePixelRatio(), 2.0);
    EXPECT_EQ(ShownBy(*cell), QStringLiteral(" 905"));
}

// A user's picture stays as it is; the built-in pictures held for the other modes are redrawn.
TEST_F(ScreenChange, UserPanelStaysTheUsersPicture)
{
    Form1 board;
    board.Form_Load();
    board.show();
    moveTo(board, plain);
    QImage user(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
    user.fill(Qt::darkCyan);
    board.SetPanelPicture(user);
    moveTo(board, twice);
    EXPECT_TRUE(board.PanelPicture() == user);
    EXPECT_TRUE(board.imgRes(1) == DrawPanelFace(2));
}

TEST_F(ScreenChange, StripDrawsItsNameAgainForTheNewScreen)
{
    const auto stripWindow = [](QWidget& window, ChimeiCtl_B& strip) {
        strip.applyStored({.ForeColor = 0x80C0FF, .Appearance = 0});
        strip.setGeometry(QRect(QPoint(0, 0), kChimeiSize));
        window.resize(kChimeiSize);
        window.show();
    };
    QWidget moved;
    ChimeiCtl_B strip(&moved);
    stripWindow(moved, strip);
    moveTo(moved, plain);
    strip.SetChimei(QStringLiteral("駅前"));
    moveTo(moved, twice);

    QWidget there;
    ChimeiCtl_B fresh(&there);
    stripWindow(there, fresh);
    moveTo(there, twice);
    fresh.SetChimei(QStringLiteral("駅前"));
    EXPECT_EQ(strip.stripImage().devicePixelRatio(), 2.0);
    EXPECT_TRUE(strip.stripImage() == fresh.stripImage());
}

} // namespace
} // namespace tarvelo::test
