// reading_dictionary.cpp: longest-match scanning over the pieces of a text, the entries found by one automaton.
#include "speech/reading/reading_dictionary.h"

#include "speech/reading/entry_context.h"

#include <utility>

namespace tarvelo {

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

std::vector<ReadingPiece> ReadingDictionary::apply(const std::vector<ReadingPiece>& pieces, const WordReader& reader) const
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
            // The entries starting here, longest first. One that needs no context always
            // counts, so only entries that need one are passed over: a few built-in ones.
            const bool fixedBefore = i == open && (i > 0 || follows);
            const EntryPlace place{text, open, i, fixedBefore ? &out.back() : nullptr};
            int e = longest[size_t(i)];
            std::optional<EntryMatch> matched;
            while (e >= 0 && !(matched = MatchEntry(entries_[size_t(e)], place, reader)))
                e = shorter_[size_t(e)];
            if (!matched) {
                ++i;
                continue;
            }
            const qsizetype end = i + entries_[size_t(e)].surface.size();
            if (matched->start > open)
                out.push_back({text.mid(open, matched->start - open), QString()});
            out.push_back({text.mid(matched->start, end - matched->start), matched->reading});
            i = open = end;
        }
        if (open < text.size())
            out.push_back({text.mid(open), QString()});
    }
    return out;
}

} // namespace tarvelo
