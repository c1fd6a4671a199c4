// stop_advance_test.cpp: the console's data buttons: the sound by column of the row reached, silence at the ends.
#include "console_fixture.h"
#include "sound/wave_fixture.h"

#include <QTimer>

namespace tarvelo::test {
namespace {

using console::OpResult;

class StopAdvance : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        // Column 100 at stops 1..4: 0, 2, 0, 2.
        QByteArray file;
        appendLe16(file, 4);
        for (int i = 1; i <= 4; ++i)
            file.append(fareRecord("S", i, [i](int k) { return k == 100 ? (i % 2 == 0 ? 2 : 0) : 10 * i; }));
        writeFile(dir, "7.hy3", file);
        tone = dir.filePath("tone.wav");
        ASSERT_TRUE(WriteWave(tone, SineTone(22050, 200, 8000), 22050));
        ASSERT_EQ(console->SetRoute("7", ""), OpResult::Done);
    }
    // Whether a step in that direction played a sound on channel S2.
    bool stepSounds(int direction)
    {
        SndCloseAll();
        EXPECT_EQ(console->Step(direction), OpResult::Done);
        return SndIsOpen("S2");
    }

    QString tone;
};

TEST_F(StopAdvance, ColumnOfTheRowReachedChoosesTheSound)
{
    Options().setState(u"Option2(1)", -1);
    Options().setState(u"Combo1", 99); // column 100
    Options().setText(u"txtSelectSound(9)", tone); // value 2; values 1 and 3 have no sound
    EXPECT_TRUE(stepSounds(1));  // onto stop 2 (2)
    EXPECT_FALSE(stepSounds(1)); // onto stop 3 (0), leaving a 2 behind
    EXPECT_EQ(cell(5), DigitValue(qint16(30))); // the board moved all the same
    EXPECT_TRUE(stepSounds(0));  // back onto stop 2
}

TEST_F(StopAdvance, NoColumnChosenPlaysNoColumnSound)
{
    Options().setState(u"Option2(1)", -1);
    Options().setState(u"Combo1", -1);
    for (QStringView sound : {u"txtSelectSound(8)", u"txtSelectSound(9)", u"txtSelectSound(10)"})
        Options().setText(sound, tone);
    EXPECT_FALSE(stepSounds(1));
    EXPECT_EQ(cell(5), DigitValue(qint16(20)));
}

TEST_F(StopAdvance, OneSoundAlwaysAndSilenceAtBothEnds)
{
    Options().setText(u"txtSelectSound(7)", tone);
    EXPECT_TRUE(stepSounds(1));
    SndCloseAll();
    EXPECT_EQ(console->Step(0), OpResult::Done);
    SndCloseAll();
    EXPECT_EQ(console->Step(0), OpResult::AtEnd);
    EXPECT_FALSE(SndIsOpen("S2"));
    EXPECT_EQ(cell(5), DigitValue(qint16(10)));
    for (int i = 0; i < 3; ++i)
        console->Step(1);
    SndCloseAll();
    EXPECT_EQ(console->Step(1), OpResult::AtEnd);
    EXPECT_FALSE(SndIsOpen("S2"));
}

TEST_F(StopAdvance, SynchronousSoundIsHeardBeforeTheBoardChanges)
{
    Options().setText(u"txtSelectSound(7)", tone);
    Options().setState(u"Option6(0)", -1);
    DigitValue duringSound;
    QTimer::singleShot(50, [&] { duringSound = cell(5); });
    EXPECT_EQ(console->Step(1), OpResult::Done);
    EXPECT_EQ(duringSound, DigitValue(qint16(10)));
    EXPECT_EQ(cell(5), DigitValue(qint16(20)));
}

} // namespace
} // namespace tarvelo::test
