// font_mode.cpp: the FontMode table: Gothic, Mincho, or split between kanji, kana and full-width letters.
#include "stopname/font_mode.h"

namespace tarvelo::stopname {

namespace {

constexpr int kKanjiFrom = 0x889F - 65536;     // -30561; single bytes fall on the kanji side too
constexpr int kFullAlnumFrom = 0x824F - 65536; // -32177, full-width "０"
constexpr int kFullAlnumTo = 0x829A - 65536;   // -32102, full-width "ｚ"

} // namespace

ChimeiFace faceFor(int fontMode, int c)
{
    const bool kanji = c >= kKanjiFrom;
    switch (fontMode) {
    case 1:
        return ChimeiFace::Mincho;
    case 2:
        return kanji ? ChimeiFace::Gothic : ChimeiFace::Mincho;
    case 3:
        return kanji ? ChimeiFace::Mincho : ChimeiFace::Gothic;
    case 4:
        return (c >= kFullAlnumFrom && c <= kFullAlnumTo) ? ChimeiFace::Gothic : ChimeiFace::Mincho;
    default:
        return ChimeiFace::Gothic;
    }
}

} // namespace tarvelo::stopname
