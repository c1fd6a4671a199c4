// end_to_end_test.cpp: a route from the keypad to the board and along it, by mouse and by keyboard alike.
#include "console_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace tarvelo::test {
namespace {

using console::OpResult;

enum class Input { Clicks, Keys };

class EndToEnd : public ConsoleTest, public ::testing::WithParamInterface<Input> {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        console->show();
        board.show();
        console->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(console.get()));
    }

    bool byKeys() const { return GetParam() == Input::Keys; }
    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }
    void keyOrClick(Qt::Key key, QWidget* control)
    {
        if (byKeys())
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : console.get(), key);
        else
            click(control);
    }
    void pressKey(int k)
    {
        const Qt::Key key = k == console::kRouteKey ? Qt::Key_R
            : k == console::kSectionKey            ? Qt::Key_S
                                                   : Qt::Key(Qt::Key_0 + k);
        keyOrClick(key, console->CommandButton1(k));
    }
    void reset() { keyOrClick(Qt::Key_Return, console->Command1(1)); }
    void forward() { keyOrClick(Qt::Key_Right, console->Command2(1)); }
    void back() { keyOrClick(Qt::Key_Left, console->Command2(0)); }
    void lateNight() { keyOrClick(Qt::Key_N, console->Check2()); }

    // Cells 1..84 show row n of the test route (SectionNo 1), doubled at late night.
    void expectRow(int n, bool doubled, int routeCell)
    {
        for (int k = 1; k <= 84; ++k) {
            if (k == routeCell)
                continue;
            const int v = routeValue(n, k);
            const DigitValue want = !doubled || v == -1 ? DigitValue(qint16(v))
                : 2 * v > 32767                         ? DigitValue(qint32(2 * v))
                                                        : DigitValue(qint16(2 * v));
            EXPECT_EQ(cell(k), want) << "row " << n << " cell " << k;
        }
    }
};

TEST_P(EndToEnd, RouteFromTheKeypadAlongTheRoute)
{
    writeRoute("12.hy3", 6);
    // The route number goes into cell 10 as an information digit.
    Options().setState(u"Check3(2)", 1);
    Options().setState(u"Combo4(2)", 9);
    QSignalSpy routes(console.get(), &console::frmCtl::routeChanged);
    QSignalSpy stops(console.get(), &console::frmCtl::stopChanged);

    pressKey(console::kRouteKey);
    for (int k : {0, 0, 0, 1, 2, 3})
        pressKey(k);
    EXPECT_EQ(console->Label2(0)->text(), "00012"); // the sixth digit is beyond the limit
    reset();
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();

    // The lamp test: every cell lit for 3000 ms, with no stop advance in between.
    EXPECT_EQ(lampWaits, std::vector<int>{3000});
    EXPECT_TRUE(litDuringLamp);
    EXPECT_EQ(stepDuringLamp, OpResult::Busy);
    ASSERT_EQ(routes.count(), 1);
    EXPECT_EQ(routes.front().at(0).toString(), "00012");
    EXPECT_EQ(dataIo().RowCount, 6);
    EXPECT_EQ(dataIo().StopIndex, 0);
    expectRow(1, false, 10);
    EXPECT_EQ(cell(10), DigitValue(QStringLiteral("00012")));
    EXPECT_TRUE(console->Command2(1)->isEnabled());
    EXPECT_TRUE(console->Check1()->isEnabled());

    forward();
    EXPECT_EQ(dataIo().StopIndex, 1);
    expectRow(2, false, 10);
    back();
    back(); // silent at the first stop
    EXPECT_EQ(dataIo().StopIndex, 0);
    expectRow(1, false, 10);
    EXPECT_EQ(stops.count(), 3); // route setting, forward, back

    // The late-night fare shows from the next update on.
    lateNight();
    EXPECT_TRUE(console->lateNight());
    expectRow(1, false, 10);
    forward();
    expectRow(2, true, 10);
    EXPECT_EQ(cell(10), DigitValue(QStringLiteral("00012")));

    // Display clear blanks the board and disables the controls that would refresh it.
    click(console->Check1());
    EXPECT_TRUE(allCellsBlank());
    for (QWidget* control : {console->Frame1(0), console->Frame1(1), static_cast<QWidget*>(console->Command2(0)),
                             static_cast<QWidget*>(console->Command2(1)), console->Frame6()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    forward();
    EXPECT_EQ(dataIo().StopIndex, 1);
    EXPECT_EQ(console->Step(1), OpResult::Disabled);
    click(console->Check1());
    EXPECT_TRUE(console->Command2(1)->isEnabled());
    EXPECT_TRUE(console->Frame6()->isEnabled());
    expectRow(2, true, 10);

    // A missing route is refused with its message; the loaded one keeps working.
    pressKey(console::kRouteKey);
    pressKey(9);
    pressKey(9);
    reset();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("指定した系統のデータがありません..."));
    EXPECT_EQ(routes.count(), 1);
    EXPECT_EQ(dataIo().RowCount, 6);
    forward();
    EXPECT_EQ(dataIo().StopIndex, 2);
    expectRow(3, true, 10);
    // The refused entry is what the information digit shows from now on.
    EXPECT_EQ(cell(10), DigitValue(QStringLiteral("99")));
}

INSTANTIATE_TEST_SUITE_P(Console, EndToEnd, ::testing::Values(Input::Clicks, Input::Keys),
                         [](const auto& info) { return info.param == Input::Clicks ? "Clicks" : "Keys"; });

} // namespace
} // namespace tarvelo::test
