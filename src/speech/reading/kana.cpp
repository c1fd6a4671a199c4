// kana.cpp: hiragana and katakana lie 0x60 apart in Unicode, for ぁ..ゖ and ァ..ヶ; kana grouped by their vowels.
#include "speech/reading/kana.h"

#include <string_view>

namespace tarvelo {
namespace {

constexpr char16_t kShift = 0x60;

// Hiragana by the vowel they end in, small ones with them.
constexpr std::u16string_view kIRow = u"いきぎしじちぢにひびぴみりゐぃ";
constexpr std::u16string_view kURow = u"うくぐすずつづぬふぶぷむゆるぅゅ";
constexpr std::u16string_view kERow = u"えけげせぜてでねへべぺめれゑぇ";
constexpr std::u16string_view kORow = u"おこごそぞとどのほぼぽもよろをぉょ";

bool inRow(std::u16string_view row, QChar c)
{
    return row.find(c.unicode()) != std::u16string_view::npos;
}

} // namespace

bool IsHiragana(char16_t c)
{
    // Each character in this range has its katakana kShift higher, which ToKatakana relies on.
    return c >= 0x3041 && c <= 0x3096;
}

bool IsKatakana(char16_t c)
{
    // The middle dot, 0x30FB, is left out, while the long vowel mark ー, 0x30FC, counts as
    // katakana.
    return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC;
}

bool IsKana(char16_t c)
{
    return IsHiragana(c) || IsKatakana(c);
}

bool IsKanji(char32_t c)
{
    // 0x3005 is the repeat mark 々, as in 佐々木. The range from 0x20000 can match only a whole code
    // point, never a single UTF-16 unit.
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
    // Narrower than IsKatakana: ー must stay as it is, since the shift would make it ゜ and
    // EndsInNasalOrLongVowel looks for it.
    for (QChar& c : out)
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(char16_t(c.unicode() - kShift));
    return out;
}

QString Rendaku(const QString& reading)
{
    if (reading.isEmpty())
        return reading;
    const char16_t first = reading.front().unicode();
    // The test is made in hiragana for both scripts. っ lies between ぢ and つ and upsets the
    // alternation, hence separate ranges with their own starting points.
    const char16_t c = IsKatakana(first) ? char16_t(first - kShift) : first;
    // In Unicode the voiced kana follow their plain ones: か が, つ づ, は ば ぱ.
    const bool voices = (c >= u'か' && c <= u'ぢ' && (c - u'か') % 2 == 0)
        || (c >= u'つ' && c <= u'ど' && (c - u'つ') % 2 == 0) || (c >= u'は' && c <= u'ぽ' && (c - u'は') % 3 == 0);
    QString out = reading;
    // Added to the original character, so the script is kept: かわ gives がわ, カワ gives ガワ. A reading
    // that starts with another kana, such as やま, comes back unchanged.
    if (voices)
        out.front() = QChar(char16_t(first + 1));
    return out;
}

bool EndsInNasalOrLongVowel(const QString& reading)
{
    const QString r = ToHiragana(reading);
    if (r.endsWith(u'ん') || r.endsWith(u'ー'))
        return true;
    // A long vowel written with a vowel kana needs the kana before it too.
    if (r.size() < 2)
        return false;
    const QChar last = r.back();
    const QChar before = r[r.size() - 2];
    // So こう, くう, せい and おお end long, and しゅう does too because the rows hold the small kana; かい
    // does not.
    return (last == u'う' && (inRow(kORow, before) || inRow(kURow, before))) || (last == u'い' && inRow(kERow, before))
        || (last == u'お' && inRow(kORow, before));
}

// Takes hiragana only: the き of 書き and the べ of 食べ are stem ends, while katakana or kanji give
// false.
bool IsStemEnd(QChar c)
{
    return inRow(kIRow, c) || inRow(kERow, c);
}

QString ShownReading(const QString& reading)
{
    QString out = ToKatakana(reading);
    // Done after the conversion, so that を and ヲ both come out as オ.
    out.replace(u'ヲ', u'オ');
    return out;
}

} // namespace tarvelo
