// chimei_layout.h: how a stop name is cut into two-byte units and where each unit's glyph sits.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelo::stopname {

inline constexpr int kWindowHeight = 192; // the strip height of a name that does not scroll
inline constexpr int kGlyphPitch = 32;    // glyph tops of a scrolling name, one cell apart
inline constexpr int kScrollUnits = 7;    // from this many units on a name scrolls

struct ChimeiLayout {
    int stripHeight;
    int firstTop; // top of the first glyph
    int pitch;    // between glyph tops
    int glyphTop(int k) const { return firstTop + pitch * (k - 1); } // k from 1
};

// The layout row for u units; Mode 2 packs a two-unit name closer together.
ChimeiLayout chimeiLayout(int u, int mode);

// The name's units: bytes 2k-1 and 2k of its CP932 form, each turned back into text.
// A name of odd byte length ends in a unit of one byte.
QStringList chimeiUnits(const QString& name);

} // namespace tarvelo::stopname
