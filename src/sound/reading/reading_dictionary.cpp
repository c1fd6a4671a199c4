// reading_dictionary.cpp: longest-match scanning over the pieces of a text.
#include "sound/reading/reading_dictionary.h"

#include <algorithm>

namespace tarvelo {

ReadingDictionary::ReadingDictionary(const std::vector<ReadingEntry>& entries)
{
    for (const ReadingEntry& e : entries) {
        if (e.surface.isEmpty() || readings_.contains(e.surface))
            continue;
        readings_.insert(e.surface, e.reading);
        longest_ = std::max(longest_, e.surface.size());
    }
}

std::vector<ReadingPiece> ReadingDictionary::apply(const std::vector<ReadingPiece>& pieces) const
{
    std::vector<ReadingPiece> out;
    for (const ReadingPiece& piece : pieces) {
        if (piece.fixed() || empty()) {
            out.push_back(piece);
            continue;
        }
        const QString& text = piece.text;
        qsizetype open = 0; // start of the stretch not yet matched
        qsizetype i = 0;
        while (i < text.size()) {
            qsizetype matched = 0;
            for (qsizetype n = std::min(longest_, text.size() - i); n > 0 && matched == 0; --n) {
                if (readings_.contains(QStringView(text).mid(i, n).toString()))
                    matched = n;
            }
            if (matched == 0) {
                ++i;
                continue;
            }
            if (i > open)
                out.push_back({text.mid(open, i - open), QString()});
            const QString surface = text.mid(i, matched);
            out.push_back({surface, readings_.value(surface)});
            i += matched;
            open = i;
        }
        if (open < text.size())
            out.push_back({text.mid(open), QString()});
    }
    return out;
}

} // namespace tarvelo
