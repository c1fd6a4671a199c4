// reading_dictionary.h: fixed readings of written forms, applied longest match first.
#pragma once

#include "sound/reading/surface_automaton.h"

#include <QString>

#include <vector>

namespace tarvelo {

struct ReadingEntry {
    QString surface; // as written (NFKC)
    QString reading; // in kana, as it is to be said
    // The entry counts only right after this many kanji of text left to the engine, or right
    // after a piece of fixed reading: 橋 after a name (佐野橋) but not inside a word the
    // reader knows (土橋, 橋本).
    int kanjiBefore = 0;
};

// A stretch of text with its fixed reading, or (reading null) one left to the engine.
struct ReadingPiece {
    QString text;
    QString reading;
    bool fixed() const { return !reading.isNull(); }
    bool operator==(const ReadingPiece&) const = default;
};

class ReadingDictionary {
public:
    ReadingDictionary() = default;
    // Later entries with the same surface are ignored: the first one stands.
    explicit ReadingDictionary(const std::vector<ReadingEntry>& entries);

    bool empty() const { return entries_.empty(); }
    int size() const { return int(entries_.size()); }
    // The reading of exactly this surface, or a null string.
    QString reading(const QString& surface) const;

    // Fixes the readings of the pieces still left to the engine: scanning from the left, at
    // each place the longest surface that matches (and has its kanji before it) wins. Pieces
    // already fixed stay as they are. Linear in the text, whatever the entries.
    std::vector<ReadingPiece> apply(const std::vector<ReadingPiece>& pieces) const;

private:
    std::vector<ReadingEntry> entries_; // numbered as the automaton numbers their surfaces
    // For each entry, the longest other entry its surface starts with (-1 none): the next
    // candidate where the text matches it but its kanji are missing.
    std::vector<int> shorter_;
    SurfaceAutomaton surfaces_;
};

} // namespace tarvelo
