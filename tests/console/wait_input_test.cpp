// wait_input_test.cpp: what the operator does during the lamp test or a sound played to its end is handled once it is over, in order.
#include "console_fixture.h"
#include "sound/wave_fixture.h"

#include "../companion/modal_driver.h"

#include "common/held_input.h"
#include "common/ui_wait.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace tarvelo::test {
namespace {

using console::OpResult;

class WaitInput : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        writeRoute("12.hy3", 5);
        activate();
        // The operator's doings while the cells are lit, one entry for each lamp test.
        console->setLampWait([this](int) {
            if (lampTests < duringLamp.size())
                duringLamp[lampTests]();
            ++lampTests;
        });
    }

    QWindow* window() const { return console->windowHandle(); }
    // Enter as the window system gives it to the console.
    void enter(bool press, bool repeat = false) const
    {
        QTest::simulateEvent(window(), press, Qt::Key_Return, {}, QStringLiteral("\r"), repeat);
    }
    void click(const QWidget* control) const
    {
        QTest::mouseClick(window(), Qt::LeftButton, {}, control->mapTo(console.get(), control->rect().center()));
    }
    // Runs what is posted, as the event loop does once the wait has returned; no input is added.
    static void runPosted()
    {
        for (int round = 0; round < 50 && HeldInputs().waiting() > 0; ++round)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    std::vector<std::function<void()>> duringLamp;
    size_t lampTests = 0;
};

// Enter, as the window system gives it: pressed or released, flagged a repeat or not.
struct KeyStep {
    bool press;
    bool repeat;
};

std::vector<KeyStep> times(int n, std::initializer_list<KeyStep> steps)
{
    std::vector<KeyStep> all;
    for (int i = 0; i < n; ++i)
        all.insert(all.end(), steps);
    return all;
}

// What comes of Enter held through a lamp test.
struct HeldKey {
    const char* name;
    std::vector<KeyStep> duringLamp;
    int routeSettings;
};

class HeldEnter : public WaitInput, public ::testing::WithParamInterface<HeldKey> {};

TEST_P(HeldEnter, IsOnePress)
{
    for (int k : {console::kRouteKey, 1, 2})
        ASSERT_EQ(console->PressKey(k), OpResult::Done);
    duringLamp = {[this] {
        for (const KeyStep& step : GetParam().duringLamp) {
            // The window system's clock counts milliseconds: a real press comes later than the
            // release before it, a repeat at its very time.
            if (step.press && !step.repeat)
                QThread::msleep(2);
            enter(step.press, step.repeat);
        }
    }};
    QSignalSpy routes(console.get(), &console::frmCtl::routeChanged);
    enter(true);
    runPosted();
    enter(false);
    runPosted();
    EXPECT_EQ(routes.count(), GetParam().routeSettings);
    EXPECT_EQ(lampTests, size_t(GetParam().routeSettings));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeldEnter,
    ::testing::Values(HeldKey{"repeats", times(20, {{false, true}, {true, true}}), 1},
                      // as held-back repeats came after an input-excluding wait: fresh presses of a key still down
                      HeldKey{"backlog", times(20, {{true, false}}), 1},
                      HeldKey{"pressed_again", {{false, false}, {true, false}}, 2}),
    [](const ::testing::TestParamInfo<HeldKey>& info) { return std::string(info.param.name); });

TEST_F(WaitInput, ClickAndCloseDuringTheLampTestAreHandledInOrderAfterIt)
{
    struct Question final : ScopedMessageSink {
        bool show(const Message& m) override
        {
            texts.append(m.text);
            stopWhenAsked = dataIo().StopIndex;
            return false;
        }
        QStringList texts;
        int stopWhenAsked = -1;
    } question;
    duringLamp = {[this] {
        click(console->Command2(1)); // disabled until the lamp test is over
        window()->close();
    }};
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    EXPECT_EQ(dataIo().StopIndex, 0);
    EXPECT_TRUE(question.texts.isEmpty());
    runPosted();
    EXPECT_EQ(dataIo().StopIndex, 1);
    EXPECT_EQ(question.texts, QStringList{QStringLiteral("Tarveloを終了しますか？")});
    EXPECT_EQ(question.stopWhenAsked, 1); // the click came first
}

TEST_F(WaitInput, KeyTypedBeforeTheQuestionAppearsDoesNotAnswerIt)
{
    duringLamp = {[this] {
        window()->close();
        enter(true);
        enter(false);
    }};
    QSignalSpy ends(console.get(), &console::frmCtl::shutdownConfirmed);
    MessageSink* recording = setMessageSink(nullptr); // the real question box
    bool stillAsked = false;
    companion_test::whenModal(QStringLiteral("QMessageBox"), [&](QWidget* box) {
        QTest::qWait(50);
        stillAsked = box->isVisible();
        static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    runPosted();
    setMessageSink(recording);
    EXPECT_TRUE(stillAsked);
    EXPECT_EQ(ends.count(), 0);
    EXPECT_EQ(lampTests, 1u); // nor is it a リセット once the question is answered
}

TEST_F(WaitInput, CloseEndsASoundPlayedToItsEndAndIsAskedAfter)
{
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    const QString tone = dir.filePath("long.wav");
    ASSERT_TRUE(WriteWave(tone, SineTone(22050, 20000, 8000), 22050));
    Options().setText(u"txtSelectSound(7)", tone);
    Options().setState(u"Option6(0)", -1); // the board changes after the sound
    OpResult remoteWhilePlaying = OpResult::Done;
    bool playingWhenClosed = false;
    QTimer::singleShot(50, [&] {
        remoteWhilePlaying = console->SetDisplayClear(true);
        playingWhenClosed = SndIsOpen("S2");
        window()->close(); // as the window manager's close box does
    });
    EXPECT_EQ(console->Step(1), OpResult::Done);
    EXPECT_EQ(remoteWhilePlaying, OpResult::Busy);
    EXPECT_TRUE(playingWhenClosed);
    EXPECT_FALSE(SndIsOpen("S2")); // ended, not played to its end
    EXPECT_EQ(dataIo().StopIndex, 1);
    EXPECT_TRUE(sink.messages.empty());
    runPosted();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("Tarveloを終了しますか？"));
}

} // namespace
} // namespace tarvelo::test
