// jtalk_joins.cpp: how much silence is kept at each edge of a piece, by where it falls in the announcement.
#include "speech/jtalk_joins.h"

#include "speech/reading/sentence_split.h"
#include "speech/wave.h"

#include <algorithm>
#include <iterator>

namespace tarvelo {
namespace {

// Measured on the Mei voice's renderings of whole sentences, the least pause at a comma across
// them; between two speeds the pause is taken on the straight line joining them.
constexpr struct {
    int speed;
    int ms;
} kCommaPause[] = {{50, 1500}, {75, 800}, {90, 580}, {100, 440}, {110, 310},
                   {120, 170}, {125, 100}, {150, 60}, {200, 40}};

constexpr int kFirstLeadMs = 0;
// Between sentences: the previous one ends with silence of its own.
constexpr int kSentenceLeadMs = 100;

} // namespace

int CommaPauseMs(int speed)
{
    const auto after = std::find_if(std::begin(kCommaPause), std::end(kCommaPause),
                                    [speed](const auto& p) { return p.speed >= speed; });
    if (after == std::begin(kCommaPause))
        return after->ms;
    if (after == std::end(kCommaPause))
        return std::prev(after)->ms;
    const auto before = std::prev(after);
    return before->ms + (after->ms - before->ms) * (speed - before->speed) / (after->speed - before->speed);
}

void JTalkJoins::trim(SpeechWave& wave, const QString& piece, bool first)
{
    TrimLeadingSilence(wave, first ? kFirstLeadMs : joinLeadMs_ >= 0 ? joinLeadMs_ : kSentenceLeadMs);
    joinLeadMs_ = -1;
    if (EndsAtComma(piece)) {
        const int pause = CommaPauseMs(speed_);
        joinLeadMs_ = pause - TrimTrailingSilence(wave, pause);
    }
}

} // namespace tarvelo
