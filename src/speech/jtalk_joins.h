// jtalk_joins.h: the silences where Open JTalk's pieces of one announcement meet, trimmed as they are made.
#pragma once

#include "sound/wave_read.h"

#include <QString>

namespace tarvelo {

// The shortest pause the Mei voice makes at a comma inside a sentence, at `speed` percent of its
// normal rate: pauses shorten much faster than the words as the voice speeds up.
int CommaPauseMs(int speed);

// Each piece starts with a long silence of the voice's own and ends with another. None is kept
// before the first word; between sentences a natural pause is; and where a sentence was cut at
// a comma, the two silences together are kept within the pause the voice makes at that comma
// when it says the sentence whole, so that the join is not heard.
class JTalkJoins {
public:
    explicit JTalkJoins(int speed) : speed_(speed) {}

    // Trims the next piece, of text `piece`; `first` while nothing has been heard before it.
    void trim(SpeechWave& wave, const QString& piece, bool first);

private:
    int speed_;
    int joinLeadMs_ = -1; // at least 0 when the next piece goes on with the sentence
};

} // namespace tarvelo
