// tape_test.cpp: the announcement buttons step the script and, on linked entries, the stops with it.
#include "console_fixture.h"

#include "common/cp932.h"
#include "tape/group.h"
#include "tape/module.h"

#include <QGroupBox>
#include <QPushButton>

namespace tarvelo::test {
namespace {

using console::OpResult;

TEST_F(ConsoleTest, AnnouncementGroupFollowsTheAnnouncementModule)
{
    EXPECT_EQ(console->grpM_Tape()->title(),
              VoiceAvailable() ? QStringLiteral("音合使用可") : QStringLiteral("音合使用不可"));
    EXPECT_EQ(console->grpM_Tape()->isEnabled(), VoiceAvailable());
    TapeGroup& group = TapeGroupState();
    const bool wasOn = group.buttonsEnabled();
    group.setButtonsEnabled(!wasOn);
    EXPECT_EQ(console->cmdTapeSet()->isEnabled(), !wasOn);
    group.setButtonsEnabled(wasOn);
    EXPECT_EQ(console->cmdTapeNext()->isEnabled(), wasOn);
}

TEST_F(ConsoleTest, LinkedEntriesMoveTheStopsAfterTheStep)
{
    if (!VoiceAvailable())
        GTEST_SKIP() << "no speech engine here";
    writeRoute("12.hy3", 6);
    // Entry 1 greets (link 0); entries 2 and 3 announce stops and move the board (link 1).
    writeFile(dir, "12tp.csv", toCp932Lossy(QStringLiteral("発車します,0,0\r\n次は二,1,0\r\n次は三,1,0\r\n")));
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    ASSERT_TRUE(console->cmdTapeNext()->isEnabled());
    const struct {
        int direction;
        int pos;
        int stopIndex;
    } steps[] = {
        {1, 1, 0}, // link 0: the board stays
        {1, 2, 1},
        {1, 3, 2},
        {1, 3, 3}, // at the end nothing is spoken, but the link still moves the board
        {0, 2, 2},
        {0, 1, 2},
        {0, 1, 2},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(console->TapeStep(s.direction), OpResult::Done);
        EXPECT_EQ(TapePos(), s.pos);
        EXPECT_EQ(dataIo().StopIndex, s.stopIndex) << "after a step to entry " << s.pos;
    }
    EXPECT_EQ(console->TapeStopSpeech(), OpResult::Done);
}

} // namespace
} // namespace tarvelo::test
