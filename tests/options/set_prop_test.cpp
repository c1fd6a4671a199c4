// set_prop_test.cpp: SetProp pushing every display option onto the board and the console's backlight.
#include "board/board_layout.h"
#include "board/form1.h"
#include "digit/m_degit.h"
#include "options/set_prop.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

namespace tarvelo {
namespace {

using board::kCellCount;

Colour labelColour(const board::Form1& board, int k)
{
    return fromQColor(board.lblSeiriNum(k)->palette().color(QPalette::WindowText));
}

// The console's backlight as SetProp sees it: which of its three buttons is selected, and the
// modes applied through Option4_Click.
struct FakeConsole {
    int selected = 0; // -1: none
    std::vector<qint16> applied;

    ConsoleBacklight backlight()
    {
        return {[this](int i) { return i == selected; }, [this](qint16 mode) { applied.push_back(mode); }};
    }
};

class SetPropTest : public ::testing::Test {
protected:
    OptionStore options;
    board::Form1 board;
    FakeConsole console;
};

// Hidden labels still get the texts of the chosen numbering, so that ticking the box and
// pressing OK shows the right numbers at once.
TEST_F(SetPropTest, LabelsHiddenWithCheck1ClearStillGetTheirTexts)
{
    board::Form1 expected;
    expected.SeirikenNumSet(9, 1);
    options.setState(u"Check1", 0);
    options.setState(u"Combo2", 9);
    options.setState(u"Check2", 1);
    SetProp(options, board, console.backlight());
    for (int k = 1; k <= kCellCount; ++k) {
        EXPECT_TRUE(board.lblSeiriNum(k)->isHidden()) << k;
        EXPECT_EQ(board.lblSeiriNum(k)->text(), expected.lblSeiriNum(k)->text()) << k;
    }
    EXPECT_NE(board.lblSeiriNum(1)->text(), QStringLiteral("１")); // style 9 differs from the default

    options.setState(u"Check1", 1);
    SetProp(options, board, console.backlight());
    for (int k = 1; k <= kCellCount; ++k)
        EXPECT_FALSE(board.lblSeiriNum(k)->isHidden()) << k;
}

// The label colour of the selected backlight mode (black with none), and that mode applied again.
TEST_F(SetPropTest, LabelColourAndBacklightFollowTheConsole)
{
    options.setColour(u"Command5(0)", 0x000011);
    options.setColour(u"Command5(1)", 0x002200);
    options.setColour(u"Command5(2)", 0x330000);
    const struct {
        int selected;
        Colour colour;
        qint16 mode;
    } cases[] = {{0, 0x000011, 0}, {1, 0x002200, 1}, {2, 0x330000, 2}, {-1, 0x000000, 2}};
    for (const auto& c : cases) {
        console.selected = c.selected;
        console.applied.clear();
        SetProp(options, board, console.backlight());
        EXPECT_EQ(labelColour(board, 1), c.colour) << "backlight " << c.selected;
        EXPECT_EQ(labelColour(board, 84), c.colour) << "backlight " << c.selected;
        EXPECT_EQ(console.applied, std::vector<qint16>{c.mode}) << "backlight " << c.selected;
    }
}

TEST_F(SetPropTest, CellsClockAndStripTakeTheirColoursAndFont)
{
    options.setColour(u"Command8(0)", 0x010203);
    options.setColour(u"Command8(1)", 0x040506);
    options.setColour(u"Command8(2)", 0x070809);
    options.setColour(u"Command9(0)", 0x0A0B0C);
    options.setColour(u"Command9(1)", 0x0D0E0F);
    options.setState(u"Combo3", 3);
    options.setState(u"Check4", 1);
    SetProp(options, board, console.backlight());

    std::vector<M_Degit*> cells{board.TimeDegit(0), board.TimeDegit(1)};
    for (int k = 1; k <= kCellCount; ++k)
        cells.push_back(board.Degit(k));
    for (M_Degit* cell : cells) {
        EXPECT_EQ(cell->BackColor(), 0x010203u) << cell;
        EXPECT_EQ(cell->BaseForeColor(), 0x040506u) << cell;
        EXPECT_EQ(cell->DegitForeColor(), 0x070809u) << cell;
    }
    EXPECT_EQ(board.ChimeiCtl()->BackColor(), 0x0A0B0Cu);
    EXPECT_EQ(board.ChimeiCtl()->ForeColor(), 0x0D0E0Fu);
    EXPECT_EQ(board.ChimeiCtl()->FontMode(), 3);
    EXPECT_TRUE(board.ChimeiCtl()->FontBold());

    // No font chosen: the strip is told so (-1) and draws in its default face.
    options.setState(u"Combo3", -1);
    options.setState(u"Check4", 0);
    SetProp(options, board, console.backlight());
    EXPECT_EQ(board.ChimeiCtl()->FontMode(), -1);
    EXPECT_FALSE(board.ChimeiCtl()->FontBold());
}

// Every call applies everything again, whatever was changed on the board since.
TEST_F(SetPropTest, ReappliesEverythingWithoutAnyChange)
{
    SetProp(options, board, console.backlight());
    board.Degit(40)->setBackColor(0x123456);
    board.TimeDegit(1)->setDegitForeColor(0x123456);
    board.ChimeiCtl()->setForeColor(0x123456);
    board.ChimeiCtl()->setFontMode(4);
    board.lblSeiriNum(12)->hide();
    board.lblSeiriNum(12)->setText(QStringLiteral("x"));
    SetProp(options, board, console.backlight());
    EXPECT_EQ(board.Degit(40)->BackColor(), options.colour(u"Command8(0)"));
    EXPECT_EQ(board.TimeDegit(1)->DegitForeColor(), options.colour(u"Command8(2)"));
    EXPECT_EQ(board.ChimeiCtl()->ForeColor(), options.colour(u"Command9(1)"));
    EXPECT_EQ(board.ChimeiCtl()->FontMode(), -1);
    EXPECT_FALSE(board.lblSeiriNum(12)->isHidden());
    EXPECT_EQ(board.lblSeiriNum(12)->text(), QStringLiteral("１２"));
    EXPECT_EQ(console.applied, (std::vector<qint16>{0, 0}));
}

// A first start: labels shown, numbered 1..84, in the OFF colour white.
TEST_F(SetPropTest, StartUpShowsWhiteLabels)
{
    options.setState(u"Check1", 0);
    options.setColour(u"Command5(0)", 0x000000);
    SetStartUpValues(options);
    EXPECT_EQ(options.colour(u"Command5(1)"), 0x00C0FFC0u);
    EXPECT_EQ(options.colour(u"Command5(2)"), 0x0080C0FFu);
    SetProp(options, board, console.backlight());
    for (int k = 1; k <= kCellCount; ++k) {
        EXPECT_FALSE(board.lblSeiriNum(k)->isHidden()) << k;
        EXPECT_EQ(labelColour(board, k), 0x00FFFFFFu) << k;
    }
    EXPECT_EQ(board.lblSeiriNum(84)->text(), QStringLiteral("８４"));
}

} // namespace
} // namespace tarvelo
