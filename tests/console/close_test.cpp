// close_test.cpp: closing the console asks first; a close during a blocking wait is asked after it.
#include "console_fixture.h"
#include "sound/wave_fixture.h"

#include "common/ui_wait.h"

#include <QSignalSpy>
#include <QTimer>

namespace tarvelo::test {
namespace {

using console::OpResult;

// Exercises closing the console, from the question put to the operator to what the answer leaves
// behind. The fixture's RecordingSink takes the place of the message box: it stores each question
// and replies with its answer field. Two tests answer at once, No or Yes. The other two call
// close() from inside a blocking operation and then run the event loop, because the question may
// come only after that operation has returned.
class CloseConsole : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        console->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(console.get()));
    }
    void expectQuestion(const Message& m)
    {
        EXPECT_EQ(m.text, QStringLiteral("Tarveloを終了しますか？"));
        EXPECT_EQ(m.title, QStringLiteral("Tarveloの終了確認"));
        EXPECT_EQ(m.icon, MessageIcon::Question);
        EXPECT_EQ(m.buttons, MessageButtons::YesNo);
    }
};

TEST_F(CloseConsole, NoKeepsEverythingRunning)
{
    QSignalSpy ends(console.get(), &console::frmCtl::shutdownConfirmed);
    const QString tone = dir.filePath("tone.wav");
    ASSERT_TRUE(WriteWave(tone, SineTone(22050, 2000, 8000), 22050));
    SndPlay(tone, "S1", 0, 0);
    // Has to be set before close(), which asks and acts on the reply in the same call.
    sink.answer = false;
    EXPECT_FALSE(console->close());
    ASSERT_EQ(sink.messages.size(), 1u);
    expectQuestion(sink.messages[0]);
    EXPECT_EQ(ends.count(), 0);
    EXPECT_TRUE(console->isVisible());
    EXPECT_TRUE(SndIsOpen("S1"));
}

// Leaves the sink's answer untouched and so relies on its default being Yes.
TEST_F(CloseConsole, YesClearsTheStripReleasesTheSoundsAndEnds)
{
    QSignalSpy ends(console.get(), &console::frmCtl::shutdownConfirmed);
    const QString tone = dir.filePath("tone.wav");
    ASSERT_TRUE(WriteWave(tone, SineTone(22050, 2000, 8000), 22050));
    SndPlay(tone, "S3", 0, 0);
    board.ChimeiCtl()->SetChimei(QStringLiteral("とても長い停留所の名前がスクロールする"));
    // Without this check the later test for a stopped strip would also pass for a name that never
    // scrolled.
    ASSERT_TRUE(board.ChimeiCtl()->scrolling());
    console->close();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(board.ChimeiCtl()->scrolling());
    EXPECT_FALSE(SndIsOpen("S3"));
}

TEST_F(CloseConsole, CloseDuringASynchronousSoundIsAskedWhenItEnds)
{
    writeRoute("12.hy3", 3);
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    const QString tone = dir.filePath("step.wav");
    ASSERT_TRUE(WriteWave(tone, SineTone(22050, 300, 8000), 22050));
    Options().setText(u"txtSelectSound(7)", tone);
    Options().setState(u"Option6(0)", -1); // the board changes after the sound
    sink.answer = false;
    // Both results start as the opposite of what is expected, so the test fails if the timer never
    // fires or its lambda returns early at the ASSERT.
    bool askedDuringSound = true;
    OpResult remoteDuringSound = OpResult::Done;
    // Runs inside Step(), whose wait for the sound keeps events going. The captured locals outlive
    // it because Step() returns later.
    QTimer::singleShot(50, [&] {
        ASSERT_TRUE(UiWaits().busy());
        console->close(); // as the window manager's close box does
        askedDuringSound = !sink.messages.empty();
        remoteDuringSound = console->SetDisplayClear(true);
    });
    EXPECT_EQ(console->Step(1), OpResult::Done);
    EXPECT_FALSE(askedDuringSound);
    EXPECT_EQ(remoteDuringSound, OpResult::Busy);
    // The step itself is completed; neither the close nor the refused remote call cuts it short.
    EXPECT_EQ(dataIo().StopIndex, 1);
    EXPECT_TRUE(sink.messages.empty()); // not before the interface is free again
    // Gives the event loop a turn, in which the postponed question is delivered.
    QTest::qWait(20);
    ASSERT_EQ(sink.messages.size(), 1u);
    expectQuestion(sink.messages[0]);
    QTest::qWait(20);
    EXPECT_EQ(sink.messages.size(), 1u); // asked once
}

TEST_F(CloseConsole, CloseDuringTheLampTestIsAskedAfterIt)
{
    writeRoute("12.hy3", 3);
    sink.answer = false;
    // Replaces the fixture's hook, which returns at once, with a real but shortened wait: 3000 ms
    // becomes 30. The close comes before UiWait starts, so the lamp test must hold the question
    // back by itself.
    console->setLampWait([this](int ms) {
        console->close();
        EXPECT_TRUE(sink.messages.empty());
        UiWait(ms / 100);
    });
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    QTest::qWait(20);
    ASSERT_EQ(sink.messages.size(), 1u);
    expectQuestion(sink.messages[0]);
}

} // namespace
} // namespace tarvelo::test
