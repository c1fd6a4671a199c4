// lcd_board_test.cpp: the LCD driven by the console beside the LED board: route setting, lamp test, stops, late night, clear, backlight and its data file.
#include "console_fixture.h"

#include "lcd/lcd_window.h"

#include <QCheckBox>

namespace tarvelo::test {
namespace {

using lcd::LcdMode;

// Drives the console and checks that a second display keeps step with the LED board. The fixture
// registers one LCD window beside the board its base class supplies, so a console call reaches
// both, and the tests read the outcome from the LCD's scene. Route and data files are written
// before SetRoute, which loads them. Stop names count from 1 (停1), StopIndex from 0.
class LcdBoard : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        console->addBoard(lcd, lcd);
        lcd.show();
    }

    // What the LCD shows for ticket number t, against the LED cell t.
    void expectSameFares() const
    {
        const std::vector<lcd::LcdFare>& fares = lcd.scene().stop.fares;
        // With no fares the loop would compare nothing and pass.
        ASSERT_FALSE(fares.empty());
        for (const lcd::LcdFare& fare : fares) {
            const QString led = cell(fare.ticketNo).text();
            // The LED cell holds a bare number where the LCD has wording: -1 becomes 無料, 0 becomes
            // empty text, and 11 stays 11.
            const QString expected = led == u"-1" ? QStringLiteral("無料") : led == u"0" ? QString() : led;
            EXPECT_EQ(fare.cash, expected) << "ticket " << fare.ticketNo;
        }
    }

    lcd::LcdWindow lcd;
};

TEST_F(LcdBoard, FollowsRouteSettingAndStops)
{
    LcdMode duringLamp = LcdMode::Blank;
    // Called from within SetRoute while the lamp test is on; by the time SetRoute returns, the
    // mode is already Stop. Starting from Blank exposes a callback that never ran.
    console->setLampWait([&](int) { duringLamp = lcd.scene().mode; });
    writeRoute("7.hy3", 5);
    ASSERT_EQ(console->SetRoute("7", ""), console::OpResult::Done);
    EXPECT_EQ(duringLamp, LcdMode::LampTest);
    EXPECT_EQ(lcd.scene().mode, LcdMode::Stop);
    EXPECT_EQ(lcd.scene().stop.name, QStringLiteral("停1"));
    EXPECT_EQ(lcd.scene().stop.destination, QStringLiteral("停5"));
    expectSameFares();

    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(console->Step(1), console::OpResult::Done);
    EXPECT_EQ(lcd.scene().stop.name, QStringLiteral("停5"));
    EXPECT_TRUE(lcd.scene().stop.terminus);
    EXPECT_EQ(lcd.scene().stop.fares.size(), 5u);
    expectSameFares();

    // Late night doubles on both boards from the next update.
    ASSERT_EQ(console->SetLateNight(true), console::OpResult::Done);
    // Direction 0 steps back, here from 停5 to 停4, and that update brings the doubling in.
    ASSERT_EQ(console->Step(0), console::OpResult::Done);
    expectSameFares();
    EXPECT_EQ(lcd.scene().stop.fares[1].cash, QStringLiteral("無料"));
}

TEST_F(LcdBoard, DisplayClearAndBacklight)
{
    writeRoute("7.hy3", 3);
    ASSERT_EQ(console->SetRoute("7", "2"), console::OpResult::Done);
    ASSERT_EQ(console->SetDisplayClear(true), console::OpResult::Done);
    EXPECT_EQ(lcd.scene().mode, LcdMode::Blank);
    EXPECT_TRUE(lcd.shownFares().empty());
    // Ending the clear brings 停2 back without a step or a new SetRoute.
    ASSERT_EQ(console->SetDisplayClear(false), console::OpResult::Done);
    EXPECT_EQ(lcd.scene().mode, LcdMode::Stop);
    EXPECT_EQ(lcd.scene().stop.name, QStringLiteral("停2"));

    // Each value differs from the one before, so a call that changed nothing would show.
    for (int mode : {1, 0, 2}) {
        ASSERT_EQ(console->SetBacklight(mode), console::OpResult::Done);
        EXPECT_EQ(lcd.scene().backlight, mode);
    }
}

TEST_F(LcdBoard, TakesTheConsolesShortcutsWhileActive)
{
    writeRoute("7.hy3", 3);
    ASSERT_EQ(console->SetRoute("7", ""), console::OpResult::Done);
    lcd.activateWindow();
    // Qt matches window shortcuts only in the active window, so the key has to wait for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lcd));
    QTest::keyClick(&lcd, Qt::Key_Right);
    EXPECT_EQ(dataIo().StopIndex, 1);
    EXPECT_EQ(lcd.scene().stop.name, QStringLiteral("停2"));
}

TEST_F(LcdBoard, TakesTheRoutesDataFile)
{
    writeRoute("7.hy3", 3);
    writeFile(dir, "7lcd.csv", "ic-rule,less,5\nstop,1,First\n");
    ASSERT_EQ(console->SetRoute("7", ""), console::OpResult::Done);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(lcd.scene().stop.secondNames, QStringList{"First"});
    // Stop 1's fare for ticket 1 is 11 (10 * 1 + 1).
    EXPECT_EQ(lcd.scene().stop.fares.at(0).ic, QStringLiteral("6"));
}

TEST_F(LcdBoard, BrokenDataFileIsReportedOnceAndTheRouteStillLoads)
{
    writeRoute("7.hy3", 3);
    writeFile(dir, "7lcd.csv", "stop,1,First\nstop,9999,Nowhere\n");
    ASSERT_EQ(console->SetRoute("7", ""), console::OpResult::Done);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith(QStringLiteral("7lcd.csv の 2 行目"))) << sink.messages[0].text.toStdString();
    EXPECT_EQ(lcd.scene().mode, LcdMode::Stop);
    // Row 1 is valid by itself, yet its name is missing too: one bad row drops the whole file.
    EXPECT_TRUE(lcd.scene().stop.secondNames.isEmpty());
    EXPECT_FALSE(lcd.scene().stop.hasIc);
    // A step redraws from what was loaded and does not report the file again.
    ASSERT_EQ(console->Step(1), console::OpResult::Done);
    EXPECT_EQ(sink.messages.size(), 1u);
}

} // namespace
} // namespace tarvelo::test
