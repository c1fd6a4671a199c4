// kind.cpp: the path-ending rule that decides whether and how a sound file is played.
#include "sound/kind.h"

namespace tarvelo {

SndKind SndKindOf(const QString& path)
{
    // The three characters are taken before trimming, so "x.wav " ends in "AV" and is not played.
    const QString ending = path.right(3).toUpper().trimmed();
    if (ending == u"WAV")
        return SndKind::Wave;
    if (ending == u"MP3")
        return SndKind::Mp3;
    if (ending == u"MID")
        return SndKind::Midi;
    return SndKind::None;
}

} // namespace tarvelo
