// jtalk_joins_test.cpp: the silences kept where the pieces of an announcement meet.
#include "speech/jtalk_joins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tarvelo {
namespace {

constexpr int kRate = 48000;

// Silence, 200 ms of sound, silence.
SpeechWave piece(int leadMs, int tailMs)
{
    SpeechWave wave{kRate, std::vector<int16_t>(size_t(kRate) * size_t(leadMs + 200 + tailMs) / 1000, 0)};
    std::fill_n(wave.samples.begin() + kRate * leadMs / 1000, kRate / 5, int16_t(8000));
    return wave;
}

// The quiet milliseconds at the start and at the end.
int leadMs(const SpeechWave& w)
{
    return int(std::find_if(w.samples.begin(), w.samples.end(), [](int16_t s) { return s != 0; }) - w.samples.begin())
        * 1000 / kRate;
}

int tailMs(const SpeechWave& w)
{
    return int(std::find_if(w.samples.rbegin(), w.samples.rend(), [](int16_t s) { return s != 0; }) - w.samples.rbegin())
        * 1000 / kRate;
}

// Two pieces of one sentence cut at its comma: the join keeps the voice's own silences when
// they are shorter than the comma's pause, and is cut to the pause when they are longer.
TEST(JTalkJoins, JoinAtACommaStaysWithinItsPause)
{
    const struct {
        int speed, tail, lead;
    } cases[] = {{100, 320, 270}, {100, 100, 50}, {200, 170, 50}, {50, 870, 800}, {120, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", " << c.tail << " + " << c.lead << " ms");
        JTalkJoins joins(c.speed);
        SpeechWave first = piece(280, c.tail);
        SpeechWave second = piece(c.lead, 300);
        joins.trim(first, QStringLiteral("次は、"), true);
        joins.trim(second, QStringLiteral("市役所前です。"), false);
        EXPECT_EQ(leadMs(first), 0) << "nothing before the first word";
        EXPECT_EQ(tailMs(first) + leadMs(second), std::min(c.tail + c.lead, CommaPauseMs(c.speed)));
        EXPECT_EQ(tailMs(second), 300) << "a sentence's end keeps its silence";
    }
}

// Between sentences the next one keeps a pause of its own, whatever the speed; the first piece of
// an announcement none, even after a piece that was all silence.
TEST(JTalkJoins, SentencesKeepTheirPause)
{
    JTalkJoins joins(200);
    SpeechWave silent{kRate, std::vector<int16_t>(kRate / 2, 0)};
    SpeechWave first = piece(280, 320);
    SpeechWave second = piece(270, 300);
    joins.trim(silent, QStringLiteral("、"), true);
    joins.trim(first, QStringLiteral("次は市役所前です。"), true);
    joins.trim(second, QStringLiteral("お降りの方はお知らせください。"), false);
    EXPECT_TRUE(silent.samples.empty());
    EXPECT_EQ(leadMs(first), 0);
    EXPECT_EQ(tailMs(first), 320);
    EXPECT_EQ(leadMs(second), 100);
}

// The pause shortens as the voice speeds up, between the speeds it was measured at as well.
TEST(JTalkJoins, CommaPauseShortensWithSpeed)
{
    for (int speed = 50; speed < 200; ++speed)
        EXPECT_GE(CommaPauseMs(speed), CommaPauseMs(speed + 1)) << speed;
    EXPECT_EQ(CommaPauseMs(105), 375);
    EXPECT_EQ(CommaPauseMs(10), CommaPauseMs(50));
    EXPECT_EQ(CommaPauseMs(400), CommaPauseMs(200));
}

} // namespace
} // namespace tarvelo
