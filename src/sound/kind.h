// kind.h: which kind of sound a file is, told by the ending of its path.
#pragma once

#include <QString>

namespace tarvelo {

enum class SndKind { None, Wave, Mp3, Midi };

// The last three characters of the path, upper-cased, then trimmed of blanks, must read
// "WAV", "MP3" or "MID"; every other ending ("midi", "ogg", a trailing blank) is None.
SndKind SndKindOf(const QString& path);

} // namespace tarvelo
