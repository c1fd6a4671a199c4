// reading_dictionary.cpp: longest-match scanning over the pieces of a text, the entries found by one automaton.
#include "sound/reading/reading_dictionary.h"

#include "sound/reading/kana.h"

#include <utility>

namespace tarvelo {
namespace {

// At least n kanji just before `at`, none of them before `from`.
bool kanjiBefore(const QString& text, qsizetype from, qsizetype at, int n)
{
    if (at - from < n)
        return false;
    for (qsizetype i = at - n; i < at; ++i)
        if (!IsKanji(text[i].unicode()))
            return false;
    return true;
}

} // namespace

ReadingDictionary::ReadingDictionary(const std::vector<ReadingEntry>& entries)
{
    for (const ReadingEntry& e : entries)
        if (!e.surface.isEmpty() && surfaces_.add(e.surface))
            entries_.push_back(e);
    surfaces_.finish();
    shorter_.reserve(entries_.size());
    for (const ReadingEntry& e : entries_)
        shorter_.push_back(surfaces_.longestPrefix(QStringView(e.surface).chopped(1)));
}

QString ReadingDictionary::reading(const QString& surface) const
{
    const int entry = surfaces_.find(surface);
    return entry >= 0 ? entries_[size_t(entry)].reading : QString();
}

std::vector<ReadingPiece> ReadingDictionary::apply(const std::vector<ReadingPiece>& pieces) const
{
    std::vector<ReadingPiece> out;
    bool afterWord = false; // the piece follows one of fixed reading, which ends a word
    for (const ReadingPiece& piece : pieces) {
        const bool follows = std::exchange(afterWord, piece.fixed());
        if (piece.fixed() || empty()) {
            out.push_back(piece);
            continue;
        }
        const QString& text = piece.text;
        const std::vector<int> longest = surfaces_.longestFrom(text);
        qsizetype open = 0; // start of the stretch not yet matched
        qsizetype i = 0;
        while (i < text.size()) {
            // The entries starting here, longest first. One that needs no kanji always counts,
            // so only entries that need kanji are passed over: a few built-in ones at most.
            const ReadingEntry* matched = nullptr;
            for (int e = longest[size_t(i)]; e >= 0 && !matched; e = shorter_[size_t(e)]) {
                const ReadingEntry& entry = entries_[size_t(e)];
                if (kanjiBefore(text, open, i, entry.kanjiBefore) || (i == open && (i > 0 || follows)))
                    matched = &entry;
            }
            if (!matched) {
                ++i;
                continue;
            }
            if (i > open)
                out.push_back({text.mid(open, i - open), QString()});
            out.push_back({matched->surface, matched->reading});
            i += matched->surface.size();
            open = i;
        }
        if (open < text.size())
            out.push_back({text.mid(open), QString()});
    }
    return out;
}

} // namespace tarvelo
