// reading_dictionary.cpp: longest-match scanning over the pieces of a text.
#include "sound/reading/reading_dictionary.h"

#include "sound/reading/kana.h"

#include <algorithm>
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
    for (const ReadingEntry& e : entries) {
        if (e.surface.isEmpty() || readings_.contains(e.surface))
            continue;
        readings_.insert(e.surface, e);
        longest_ = std::max(longest_, e.surface.size());
    }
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
        qsizetype open = 0; // start of the stretch not yet matched
        qsizetype i = 0;
        while (i < text.size()) {
            const ReadingEntry* matched = nullptr;
            for (qsizetype n = std::min(longest_, text.size() - i); n > 0 && !matched; --n) {
                const auto entry = readings_.constFind(QStringView(text).mid(i, n).toString());
                if (entry != readings_.cend()
                    && (kanjiBefore(text, open, i, entry->kanjiBefore) || (i == open && (i > 0 || follows))))
                    matched = &*entry;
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
