// set_prop.cpp: SetProp and the start-up option values.
#include "options/set_prop.h"

#include "board/board_layout.h"
#include "board/form1.h"
#include "digit/m_degit.h"

#include <QLabel>

namespace tarvelo {
namespace {

bool selected(const ConsoleBacklight& console, int index)
{
    // An unset Option4 counts as nothing selected, since calling an empty std::function would
    // throw.
    return console.Option4 && console.Option4(index);
}

} // namespace

void SetCellColours(M_Degit& cell, const OptionStore& options)
{
    cell.setBackColor(options.colour(u"Command8(0)"));
    cell.setBaseForeColor(options.colour(u"Command8(1)"));
    cell.setDegitForeColor(options.colour(u"Command8(2)"));
}

void SetProp(const OptionStore& options, board::Form1& board, const ConsoleBacklight& console)
{
    // Nonzero is enough to show the labels, whereas Check4 further down must be exactly 1 to give
    // bold.
    const bool shown = options.state(u"Check1") != 0;
    for (int k = 1; k <= board::kCellCount; ++k)
        board.lblSeiriNum(k)->setVisible(shown);
    // The texts are set even while hidden, so that ticking the box shows the right numbers at once.
    board.SeirikenNumSet(options.state(u"Combo2"), options.state(u"Check2"));

    // Without a selected backlight button the label colour stays 0, which is black. The three
    // tests are independent, so if several buttons answered true the highest index would win.
    Colour labelColour = 0;
    if (selected(console, 0))
        labelColour = options.colour(u"Command5(0)");
    if (selected(console, 1))
        labelColour = options.colour(u"Command5(1)");
    if (selected(console, 2))
        labelColour = options.colour(u"Command5(2)");
    board.SetSeiriNumColour(labelColour);

    for (int k = 1; k <= board::kCellCount; ++k)
        SetCellColours(*board.Degit(k), options);
    // TimeDegit counts from 0, the board's cells from 1.
    for (int i = 0; i < 2; ++i)
        SetCellColours(*board.TimeDegit(i), options);

    ChimeiCtl_B* strip = board.ChimeiCtl();
    strip->setBackColor(options.colour(u"Command9(0)"));
    strip->setForeColor(options.colour(u"Command9(1)"));
    strip->setFontMode(options.state(u"Combo3")); // -1 when no font is chosen: the strip's default face
    strip->setFontBold(options.state(u"Check4") == 1);

    // Mode 2 is also the fallback when no button is selected. The handler sets the label colour of
    // its mode too, so it has the last word over SetSeiriNumColour above.
    const qint16 mode = selected(console, 0) ? 0 : selected(console, 1) ? 1 : 2;
    if (console.Option4_Click)
        console.Option4_Click(mode);
}

void SetStartUpValues(OptionStore& options)
{
    options.setState(u"Check1", 1);
    options.setColour(u"Command5(0)", 0x00FFFFFF);
    options.setColour(u"Command5(1)", 0x00C0FFC0);
    // Read as 0x00BBGGRR this is blue 0x80, green 0xC0, red 0xFF: a light orange, not a light
    // blue.
    options.setColour(u"Command5(2)", 0x0080C0FF);
}

} // namespace tarvelo
