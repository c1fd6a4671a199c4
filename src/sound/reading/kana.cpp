// kana.cpp: hiragana and katakana lie 0x60 apart in Unicode, for ぁ..ゖ and ァ..ヶ.
#include "sound/reading/kana.h"

namespace tarvelo {
namespace {

// Sorts characters by code range and converts kana by moving each one this far, leaving everything
// else in the string as it was.
constexpr char16_t kShift = 0x60;

} // namespace

bool IsHiragana(char16_t c)
{
    return c >= 0x3041 && c <= 0x3096;
}

bool IsKatakana(char16_t c)
{
    // Reaches past ヶ to ヺ, which ToHiragana leaves alone; ・ (0x30FB) is skipped.
    return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC;
}

bool IsKana(char16_t c)
{
    return IsHiragana(c) || IsKatakana(c);
}

bool IsKanji(char32_t c)
{
    // Surrogate halves match no range, so a kanji above 0xFFFF must come as one whole code point.
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0x20000 && c <= 0x3FFFF) || c == 0x3005;
}

QString ToKatakana(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (IsHiragana(c.unicode()))
            c = QChar(char16_t(c.unicode() + kShift));
    return out;
}

QString ToHiragana(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(char16_t(c.unicode() - kShift));
    return out;
}

QString ShownReading(const QString& reading)
{
    QString out = ToKatakana(reading);
    // After the conversion, so を and ヲ both end as オ.
    out.replace(u'ヲ', u'オ');
    return out;
}

} // namespace tarvelo
