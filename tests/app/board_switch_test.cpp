// board_switch_test.cpp: the kind kept in display.ini shown at the start, and a switch at a stop showing the same stop and fares.
#include "program_fixture.h"

#include "app/board_switch.h"
#include "common/display_settings.h"
#include "common/config_folder.h"
#include "digit/m_degit.h"
#include "lcd/lcd_window.h"

#include "../fare/fare_fixture.h"

#include <QDir>
#include <QFileInfo>

namespace tarvelo::test {
namespace {

// Runs the whole program with a display.ini of its own. BoardChoice is a single object shared by
// the process, so both SetUp and TearDown put it back to the LED board, and a kind chosen in one
// test does not reach the next.
class BoardSwitchTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(config.isValid());
        board::BoardChoice::instance().setStart(board::BoardKind::Led, board::kDefaultPageSeconds);
    }
    void TearDown() override
    {
        board::BoardChoice::instance().setStart(board::BoardKind::Led, board::kDefaultPageSeconds);
        ProgramTest::TearDown();
    }

    // Call this before start(), since the kept kind is wanted at start-up. The folder is made
    // first because QFile::open does not create missing folders.
    static void keep(const QByteArray& ini)
    {
        QDir().mkpath(QFileInfo(DisplaySettingsPath()).absolutePath());
        QFile file(DisplaySettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }

    ConfigFolder config;
    QTemporaryDir routes;
};

TEST_F(BoardSwitchTest, StartsWithTheKeptKind)
{
    // SetUp has just chosen Led, so an LCD on show can only come from this file.
    keep("[board]\nkind=lcd\npageSeconds=3\n");
    std::unique_ptr<Program> program = start();
    EXPECT_EQ(&program->shownBoard(), &program->lcd());
    EXPECT_TRUE(program->lcd().isVisible());
    EXPECT_FALSE(program->board().isVisible());
    EXPECT_EQ(program->lcd().pos(), program->board().pos());
    endWithYes(std::move(program));
}

TEST_F(BoardSwitchTest, SwitchAtAStopShowsTheSameStopAndFares)
{
    std::unique_ptr<Program> program = start();
    ASSERT_EQ(&program->shownBoard(), &program->board());
    program->console().setLampWait([](int) {});
    writeFile(routes, "4.hy3", fareFile(6));
    // The route folder must be set before SetRoute, which is to find 4.hy3 for route "4" there.
    Options().setText(u"Text2(0)", routes.path());
    ASSERT_EQ(program->console().SetRoute("4", ""), console::OpResult::Done);
    ASSERT_EQ(program->console().Step(1), console::OpResult::Done);
    ASSERT_EQ(program->console().Step(1), console::OpResult::Done);

    // No step is made between this switch and the checks, so the LCD has to show the stop already
    // reached, S3 after two steps.
    board::BoardChoice::instance().chooseKind(board::BoardKind::Lcd);
    lcd::LcdWindow& lcd = program->lcd();
    EXPECT_TRUE(lcd.isVisible());
    EXPECT_FALSE(program->board().isVisible());
    EXPECT_EQ(lcd.scene().stop.name, QStringLiteral("S3"));
    // An assertion, because the loop below would pass without comparing anything if the list were
    // empty.
    ASSERT_EQ(lcd.shownFares().size(), 3u);
    for (const lcd::LcdFare& fare : lcd.shownFares())
        EXPECT_EQ(fare.cash, program->board().Degit(fare.ticketNo)->Value().text()) << fare.ticketNo;

    // Dragged elsewhere, the LCD hands its place to the LED board.
    lcd.move(lcd.pos() + QPoint(40, 30));
    board::BoardChoice::instance().chooseKind(board::BoardKind::Led);
    EXPECT_TRUE(program->board().isVisible());
    EXPECT_FALSE(lcd.isVisible());
    EXPECT_EQ(program->board().pos(), lcd.pos());
    // The LCD is hidden now, yet its scene must still move on from S3 to S4, so that a later
    // switch finds it up to date.
    ASSERT_EQ(program->console().Step(1), console::OpResult::Done);
    EXPECT_EQ(lcd.scene().stop.name, QStringLiteral("S4"));
    endWithYes(std::move(program));
}

} // namespace
} // namespace tarvelo::test
