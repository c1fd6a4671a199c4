// entry_context.cpp: the kanji, place names and honorific stems that entries need before them.
#include "speech/reading/entry_context.h"

#include "speech/reading/kana.h"

#include <QStringView>

#include <algorithm>

namespace tarvelo {
namespace {

// How far back a name or a stem is looked for: longer ones are read as if they were this long.
constexpr qsizetype kLookBack = 8;

// The characters of a kind, at most `limit`, that end at `at` and start at `from` or later.
template <typename Is>
qsizetype runBefore(const QString& text, qsizetype from, qsizetype at, qsizetype limit, Is is)
{
    qsizetype k = at;
    while (k > from && at - k < limit && is(text[k - 1].unicode()))
        --k;
    return at - k;
}

qsizetype kanjiRun(const QString& text, qsizetype from, qsizetype at, qsizetype limit)
{
    return runBefore(text, from, at, limit, [](char16_t c) { return IsKanji(c); });
}

// The ヶ of 桜ヶ丘, and が as in ひばりが丘.
bool joinsName(QChar c)
{
    return c == u'ヶ' || c == u'ケ' || c == u'が';
}

// The name's reading voices the entry's after ん or a long vowel.
QString afterName(const QString& nameReading, const QString& reading)
{
    return EndsInNasalOrLongVowel(nameReading) ? Rendaku(reading) : reading;
}

// The reader's reading of name + entry, or nullopt where it ends other than in the entry's
// reading (plain or voiced): a word the reader knows otherwise (鉄橋 てっきょう).
std::optional<QString> readAsName(const QString& name, const ReadingEntry& entry, const WordReader& reader)
{
    const QString word = ToHiragana(reader(name + entry.surface));
    const QString plain = ToHiragana(entry.reading);
    if (word.endsWith(plain) || word.endsWith(Rendaku(plain)))
        return word;
    return std::nullopt;
}

std::optional<EntryMatch> matchAfterName(const ReadingEntry& entry, const EntryPlace& p, const WordReader& reader)
{
    if (p.before)
        return EntryMatch{p.at, afterName(p.before->reading, entry.reading)};
    const QString& text = p.text;
    const qsizetype kanji = kanjiRun(text, p.open, p.at, kLookBack);
    if (kanji >= 2 || (kanji == 1 && p.at - 2 >= p.open && joinsName(text[p.at - 2]))) {
        if (!reader)
            return std::nullopt;
        // The name as far back as it goes in kanji and kana: only its last sound matters.
        const qsizetype from = p.at - runBefore(text, p.open, p.at, kLookBack, [](char16_t c) { return IsKanji(c) || IsKana(c); });
        const std::optional<QString> word = readAsName(text.mid(from, p.at - from), entry, reader);
        if (!word)
            return std::nullopt;
        return EntryMatch{p.at, afterName(word->chopped(entry.reading.size()), entry.reading)};
    }
    if (kanji == 1) {
        if (!reader)
            return std::nullopt;
        const std::optional<QString> word = readAsName(text.mid(p.at - 1, 1), entry, reader);
        if (!word)
            return std::nullopt;
        return EntryMatch{p.at - 1, ToKatakana(*word)};
    }
    // A word in kana: three kana or more, or kana that no kanji comes before (the ending of a
    // stem, 吊り, is no name).
    const qsizetype kana = runBefore(text, p.open, p.at, kLookBack, [](char16_t c) { return IsKana(c); });
    const qsizetype start = p.at - kana;
    if (kana >= 3 || (kana > 0 && (start == p.open || !IsKanji(text[start - 1].unicode()))))
        return EntryMatch{p.at, afterName(text.mid(start, kana), entry.reading)};
    return std::nullopt;
}

// Kanji and hiragana that may make a stem: not お and ご, which start one, nor particles.
bool inStem(QChar c)
{
    return IsKanji(c.unicode()) || (IsHiragana(c.unicode()) && !QStringView(u"おごのをはがにでともやへ").contains(c));
}

bool honorificBefore(const QString& text, qsizetype at)
{
    qsizetype k = at;
    while (k > 0 && at - k < kLookBack && inStem(text[k - 1]))
        --k;
    if (k == 0 || k == at || !IsKanji(text[k].unicode()))
        return false;
    const QStringView stem = QStringView(text).mid(k, at - k);
    if (text[k - 1] == u'お')
        return IsStemEnd(stem.back());
    if (text[k - 1] == u'ご')
        return kanjiRun(text, k, at, kLookBack) == stem.size();
    return false;
}

} // namespace

std::optional<EntryMatch> MatchEntry(const ReadingEntry& entry, const EntryPlace& place, const WordReader& reader)
{
    const QString& text = place.text;
    if (!place.before && kanjiRun(text, place.open, place.at, entry.kanjiBefore) < entry.kanjiBefore)
        return std::nullopt;
    switch (entry.context) {
    case EntryContext::Text:
        break;
    case EntryContext::Name:
        return matchAfterName(entry, place, reader);
    case EntryContext::Honorific: {
        const qsizetype end = place.at + entry.surface.size();
        if (!honorificBefore(text, place.at)
            || (end < text.size() && (IsKanji(text[end].unicode()) || text[end] == u'へ')))
            return std::nullopt;
        break;
    }
    }
    return EntryMatch{place.at, entry.reading};
}

} // namespace tarvelo
