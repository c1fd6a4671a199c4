// entry_context.h: whether a dictionary entry counts where the text matches it, and what it reads there.
#pragma once

#include "speech/reading/reading_dictionary.h"

#include <QString>

#include <optional>

namespace tarvelo {

// Where an entry's surface was found in a piece left to the engine.
struct EntryPlace {
    const QString& text;        // the piece's text
    qsizetype open;             // start of the stretch of it not yet matched
    qsizetype at;               // where the surface starts
    const ReadingPiece* before; // the piece of fixed reading right before `at`, or null
};

// What an entry fixes where it counts: from `start` (before `at` where a name of one kanji
// joins it) to the end of its surface.
struct EntryMatch {
    qsizetype start;
    QString reading;
};

// The entry's match at the place, or nullopt where its context is missing (see ReadingEntry
// and EntryContext). The work is bounded by a few characters around the place and, for an
// entry after a name, one reading of a short word.
std::optional<EntryMatch> MatchEntry(const ReadingEntry& entry, const EntryPlace& place, const WordReader& reader);

} // namespace tarvelo
