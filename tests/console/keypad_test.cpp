// keypad_test.cpp: the keypad's displays, the digit lists, their sounds, and the keyboard shortcuts.
#include "console/keypad_entry.h"

#include "console_fixture.h"
#include "controls/digit_list.h"
#include "sound/wave_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include "controls/backward_scroll_bar.h"

namespace tarvelo::test {
namespace {

using console::kRouteKey;
using console::kSectionKey;
using console::KeypadEntry;
using console::OpResult;

// Follows operator input from a key press or click to the loaded route and the stop shown.
// KeypadEntry is tested alone first, as the plain state behind the two displays. KeypadConsole
// then drives a console through its methods and mouse clicks, and KeyboardShortcuts sends key
// events to whichever widget has the focus. Results are read from the shared dataIo(), the
// displays and the recorded messages, and routes are written to the temporary folder before they
// are set.
TEST(KeypadEntry, KeysFillTheDisplayOfTheirMode)
{
    // Each row lists key presses and the two displays afterwards. In {4, 5, 系統, 7, 区間}, 45 goes to
    // the section, 7 to the route, and the last key empties the section again, leaving "7" and "".
    const struct {
        const char* what;
        std::vector<int> keys;
        const char* route;
        const char* section;
    } cases[] = {
        {"digits before any mode key go to the section", {1, 2, 3}, "", "123"},
        {"a fourth section digit is ignored", {1, 2, 3, 4}, "", "123"},
        {"the route takes five digits", {kRouteKey, 0, 0, 0, 1, 2, 3}, "00012", ""},
        {"区間 empties only the section", {4, 5, kRouteKey, 7, kSectionKey}, "7", ""},
        {"系統 empties the route for a new entry", {kRouteKey, 1, 2, kRouteKey, 3}, "3", ""},
        {"after 区間 digits go to the section again", {kRouteKey, 2, kSectionKey, 9, 9}, "2", "99"},
    };
    for (const auto& c : cases) {
        // A new entry per row, so that neither digits nor mode carry over.
        KeypadEntry entry;
        for (int k : c.keys)
            entry.press(k);
        EXPECT_EQ(entry.route, QString::fromLatin1(c.route)) << c.what;
        EXPECT_EQ(entry.section, QString::fromLatin1(c.section)) << c.what;
    }
}

class KeypadConsole : public ConsoleTest {
protected:
    // Writes the wave on first use and returns the same path afterwards; it goes away with the
    // temporary folder.
    QString sound() const
    {
        const QString path = dir.filePath("key.wav");
        if (!QFileInfo::exists(path))
            WriteWave(path, SineTone(22050, 50, 8000), 22050);
        return path;
    }
};

TEST_F(KeypadConsole, EveryKeyPlaysItsSoundEvenWhenTheDigitIsIgnored)
{
    Options().setText(u"txtSelectSound(1)", sound());
    for (int k : {1, 2, 3})
        console->PressKey(k);
    // Closes what the first three keys opened, so an open "S1" below can only come from the
    // ignored fourth digit.
    SndCloseAll();
    EXPECT_EQ(console->PressKey(4), OpResult::Done);
    EXPECT_EQ(console->Label2(2)->text(), "123");
    EXPECT_TRUE(SndIsOpen("S1"));
    // 12 is one past the last key number.
    EXPECT_EQ(console->PressKey(12), OpResult::Invalid);
}

// The lists hold one digit each, and those left at -1 in front add nothing: 1 and 2 in the last
// two route lists give "12". Section 3 then starts the route at StopIndex 2, since stops are
// indexed from 0.
TEST_F(KeypadConsole, ListsGiveTheRouteAndSection)
{
    writeRoute("12.hy3", 5);
    Options().setText(u"txtSelectSound(0)", sound());
    // Nothing selected anywhere: route 0, which does not exist here.
    EXPECT_EQ(console->Reset(0), OpResult::Failed);
    EXPECT_EQ(dataIo().RouteText, "");
    EXPECT_EQ(dataIo().SectionNo, 1);

    // The first click selects the digit shown (0); a click in the lower half selects the next.
    const auto clickTo = [](DigitList* list, int digit) {
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() / 2, list->height() / 4));
        for (int i = 0; i < digit; ++i)
            QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() / 2, list->height() * 3 / 4));
    };
    clickTo(console->List2(3), 1);
    clickTo(console->List2(4), 2);
    EXPECT_EQ(console->List2(0)->ListIndex(), -1);
    // Silences earlier sounds, so that the check after the next click proves the section list
    // played one.
    SndCloseAll();
    clickTo(console->List3(2), 3); // a section list plays the route-setting sound
    EXPECT_TRUE(SndIsOpen("S1"));
    EXPECT_EQ(console->Reset(0), OpResult::Done);
    EXPECT_EQ(dataIo().RouteText, "12");
    EXPECT_EQ(dataIo().SectionNo, 3);
    EXPECT_EQ(dataIo().StopIndex, 2);
}

// A letter, a sixth route digit and a fourth section digit are Invalid and must be turned away
// before the lamp test starts. "13" is well formed but has no route file, so it gets as far as
// loading and is Failed.
TEST_F(KeypadConsole, RemoteRouteSettingTakesOnlyWhatTheKeypadCouldEnter)
{
    writeRoute("12.hy3", 5);
    EXPECT_EQ(console->SetRoute("12a", ""), OpResult::Invalid);
    EXPECT_EQ(console->SetRoute("123456", "1"), OpResult::Invalid);
    EXPECT_EQ(console->SetRoute("12", "1234"), OpResult::Invalid);
    EXPECT_TRUE(lampWaits.empty());
    // Leading zeros still find 12.hy3, and section 2 gives StopIndex 1.
    EXPECT_EQ(console->SetRoute("00012", "2"), OpResult::Done);
    EXPECT_EQ(dataIo().StopIndex, 1);
    EXPECT_EQ(console->SetRoute("13", ""), OpResult::Failed);
}

// The two frames overlap, and HiddenFrame() gives the index of the one behind. childAt() returns
// the topmost widget at a point, so asking for a point inside both frames shows which is in front.
TEST_F(KeypadConsole, DoubleClickOnAFramesBackgroundSendsItBehind)
{
    console->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(console.get()));
    const QPoint inBoth(10, 130); // beside the keys, and beside the list frame's button
    EXPECT_EQ(console->HiddenFrame(), 0);
    EXPECT_TRUE(console->Frame1(1)->isAncestorOf(console->childAt(inBoth)));
    // The click position must be in the frame's own coordinates, hence the mapping from the
    // console's.
    QTest::mouseDClick(console->Frame1(1), Qt::LeftButton, {}, console->Frame1(1)->mapFrom(console.get(), inBoth));
    EXPECT_EQ(console->HiddenFrame(), 1);
    EXPECT_TRUE(console->Frame1(0)->isAncestorOf(console->childAt(inBoth)));
    QTest::mouseDClick(console->Frame1(0), Qt::LeftButton, {}, console->Frame1(0)->mapFrom(console.get(), inBoth));
    EXPECT_EQ(console->HiddenFrame(), 0);
}

// Qt hands a mouse event that a child ignores on to its parent, so a double click on a label could
// reach the frame and send it behind.
TEST_F(KeypadConsole, DoubleClickOnTheDisplaysLeavesTheFrameInFront)
{
    console->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(console.get()));
    for (QLabel* display : {console->Label2(0), console->Label2(2)}) {
        QTest::mouseDClick(display, Qt::LeftButton);
        EXPECT_EQ(console->HiddenFrame(), 0) << display->objectName().toStdString();
    }
}

// Puts a route on disk without setting it, and makes the console the active window so that keys
// arrive as they do for the operator.
class KeyboardShortcuts : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        writeRoute("12.hy3", 5);
        activate();
    }
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Without a focused widget the key goes to the console itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : console.get(), key, modifiers);
    }
};

TEST_F(KeyboardShortcuts, ShortcutsWinOverTheFocusedControl)
{
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    // A focused scroll bar would normally take the arrow and page keys for itself. Here two keys
    // go forward from stop 0 to 2 and the keypad's minus goes back to 1.
    console->HScroll1(0)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), console->HScroll1(0));
    type(Qt::Key_Right);
    type(Qt::Key_PageDown);
    EXPECT_EQ(dataIo().StopIndex, 2);
    type(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(dataIo().StopIndex, 1);
    EXPECT_EQ(console->scrollValue(0), 1);
    // With Ctrl a key is not the console's.
    type(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(dataIo().StopIndex, 1);
}

// Slash acts as the 系統 key, so 1 and 2 land in the route display. The entry survives while the
// keypad is behind, which is why Enter can still set route 12 at the end.
TEST_F(KeyboardShortcuts, KeypadKeysOnlyWhileTheKeypadIsInFront)
{
    for (Qt::Key key : {Qt::Key_Slash, Qt::Key_1, Qt::Key_2})
        type(key, Qt::KeypadModifier);
    EXPECT_EQ(console->Label2(0)->text(), "12");
    console->Frame1_DblClick(1);
    type(Qt::Key_3);
    EXPECT_EQ(console->Label2(0)->text(), "12");
    // Enter presses the list frame's リセット now: no list selected, so route 0, refused.
    type(Qt::Key_Return);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(dataIo().RouteText, "");
    console->Frame1_DblClick(0);
    type(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dataIo().RouteText, "12");
    EXPECT_EQ(dataIo().RowCount, 5);
}

// A key counts while the console or the board is the active window, but not in an unrelated one.
TEST_F(KeyboardShortcuts, KeysDoNothingWhileTheirControlIsDisabledOrAnotherWindowIsActive)
{
    type(Qt::Key_Right); // no route yet: the data buttons are disabled
    EXPECT_EQ(dataIo().StopIndex, 0);
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_Right);
    EXPECT_EQ(dataIo().StopIndex, 0);
    board.show();
    board.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
    QTest::keyClick(&board, Qt::Key_Right);
    EXPECT_EQ(dataIo().StopIndex, 1);
}

// Some key repeats arrive without Qt's auto-repeat flag, so the timestamps must tell them apart.
// The events from 100 to 220 are one long press and advance one stop.
TEST_F(KeyboardShortcuts, ARepeatIsNoNewPressFlaggedOrNot)
{
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : console.get();
    // Builds the events by hand, because timestamp, flag and a missing release must be set one by
    // one.
    const auto send = [focus](QEvent::Type type, quint64 time, bool repeat = false) {
        QKeyEvent key(type, Qt::Key_Right, Qt::NoModifier, {}, repeat);
        key.setTimestamp(time);
        QApplication::sendEvent(focus, &key);
    };
    send(QEvent::KeyPress, 100);
    send(QEvent::KeyPress, 130);                // a press of a key that is down
    send(QEvent::KeyRelease, 160);              // a release and a press at one time, unflagged
    send(QEvent::KeyPress, 160);
    send(QEvent::KeyRelease, 190, true);
    send(QEvent::KeyPress, 190, true);
    send(QEvent::KeyRelease, 220);
    EXPECT_EQ(dataIo().StopIndex, 1);
    // 80 ms after the last release, so this is a separate press and brings the second step.
    send(QEvent::KeyPress, 300);                // pressed anew
    send(QEvent::KeyRelease, 350);
    EXPECT_EQ(dataIo().StopIndex, 2);
}

} // namespace
} // namespace tarvelo::test
