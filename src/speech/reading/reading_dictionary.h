// reading_dictionary.h: fixed readings of written forms, applied longest match first.
#pragma once

#include "speech/reading/surface_automaton.h"

#include <QString>

#include <functional>
#include <vector>

namespace tarvelo {

// Where else an entry counts, and what it reads there.
enum class EntryContext {
    Text, // wherever it is written
    // After a place name, as a place name's last part (橋): after two kanji or more, a word in
    // kana, a name in ヶ (桜ヶ丘) or a piece of fixed reading, voiced after ん or a long vowel
    // (天神橋 てんじんばし, 和田橋 わだはし); a name of one kanji makes one word with it, read as
    // the reader's dictionary reads it (港橋 みなとはし). Where the reader reads the name and
    // the entry together as another word (鉄橋 てっきょう, 歩道橋), it does not count.
    Name,
    // After お and a verb's stem (お使い, お乗り換え) or ご and a noun in kanji (ご利用), and not
    // before a kanji or へ: the person meant by 方 (お使いの方) but not 方法 or a direction
    // (お手洗いの方へ).
    Honorific,
};

struct ReadingEntry {
    QString surface; // as written (NFKC)
    QString reading; // in kana, as it is to be said
    // The entry counts only right after this many kanji of text left to the engine, or right
    // after a piece of fixed reading: 口 after a name (奥山口) but not inside a word the
    // reader knows (関口, 口紅).
    int kanjiBefore = 0;
    EntryContext context = EntryContext::Text;
};

// The kana reading of a word by the engine's own reader (kakasi's), for the entries whose
// reading depends on the name before them.
using WordReader = std::function<QString(const QString&)>;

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
    // each place the longest surface that matches (and has its context there) wins. Pieces
    // already fixed stay as they are. Linear in the text, whatever the entries. Entries after
    // a name need `reader`; without it they count only after a piece of fixed reading or a
    // word in kana.
    std::vector<ReadingPiece> apply(const std::vector<ReadingPiece>& pieces, const WordReader& reader = {}) const;

private:
    std::vector<ReadingEntry> entries_; // numbered as the automaton numbers their surfaces
    // For each entry, the longest other entry its surface starts with (-1 none): the next
    // candidate where the text matches it but not its context.
    std::vector<int> shorter_;
    SurfaceAutomaton surfaces_;
};

} // namespace tarvelo
