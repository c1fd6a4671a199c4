// reading_corrections.cpp: the table of corrections, one row per phrase, with the readers that need each.
#include "speech/reading/reading_corrections.h"

#include <array>

namespace tarvelo {
namespace {

constexpr bool K = true;  // kakasi, for espeak-ng
constexpr bool J = true;  // Open JTalk
constexpr bool o = false; // the reader gets it right itself

constexpr auto Name = EntryContext::Name;
constexpr auto Honorific = EntryContext::Honorific;

// Rows marked for a reader fix what it reads wrong. 口 and 通り count only after a name of
// two kanji or more (奥山口), and 橋 only after a place name (佐野橋, 港橋, さくら橋), so that
// words the readers know (関口, 橋本, 鉄橋) stay whole; rows such as 入口 or 日本橋 keep such
// a row from taking apart a longer word.
constexpr std::array kCorrections = std::to_array<ReadingCorrection>({
    // Alighting: the person meant by お〜の方 is かた (お降りの方, お乗り換えの方, ご利用の方);
    // 降り is おり, not ふり.
    {u"の方", u"のかた", K, J, 0, Honorific},
    {u"でない方", u"でないかた", K, J, 0, Honorific},
    {u"降り", u"おり", o, J},
    {u"前降り", u"まえおり", o, J},
    {u"の際", u"のさい", K, o},
    {u"番の方", u"ばんのかた", K, J},
    {u"不自由な方", u"ふじゆうなかた", K, J},
    // Stopping and the doors.
    {u"停まります", u"とまります", o, J},
    {u"停まって", u"とまって", o, J},
    {u"停まる", u"とまる", o, J},
    {u"停まった", u"とまった", o, J},
    {u"止まります", u"とまります", K, o},
    {u"中扉", u"なかとびら", o, J},
    {u"前扉", u"まえとびら", o, J},
    {u"後扉", u"うしろとびら", K, J},
    {u"中乗り", u"なかのり", o, J},
    // Fares and moving inside the bus.
    {u"ICカード", u"あいしーかーど", K, o},
    {u"お詰め", u"おつめ", K, o},
    // Place names: 〇〇口 is ぐち, 〇〇橋 はし or ばし, 〇〇大橋 おおはし, the halls and clinics
    // じょ, 〇〇通り どおり.
    {u"口", u"ぐち", K, J, 2},
    {u"入口", u"いりぐち", K, J},
    {u"出口", u"でぐち", K, o},
    {u"橋", u"ハシ", o, J, 0, Name},
    {u"大橋", u"オオハシ", K, J, 1},
    {u"日本橋", u"にほんばし", o, J},
    {u"集会所", u"しゅうかいじょ", o, J},
    {u"診療所", u"しんりょうじょ", o, J},
    {u"停留所", u"ていりゅうじょ", K, o},
    {u"日ノ出", u"ひので", K, o},
    {u"通り", u"どおり", K, o, 2},
    // Numbered districts (digits are written as kanji numerals before 丁目 first).
    {u"四丁目", u"よんちょうめ", K, o},
    {u"七丁目", u"ななちょうめ", K, o},
    {u"十丁目", u"じゅっちょうめ", K, o},
    {u"十一丁目", u"じゅういっちょうめ", K, o},
    {u"十八丁目", u"じゅうはっちょうめ", K, o},
});

ReadingDictionary dictionaryFor(SpeechKind engine)
{
    std::vector<ReadingEntry> entries;
    for (const ReadingCorrection& c : kCorrections)
        if (c.neededBy(engine))
            entries.push_back(c.entry());
    return ReadingDictionary(entries);
}

} // namespace

std::span<const ReadingCorrection> BuiltInCorrections()
{
    return kCorrections;
}

const ReadingDictionary& BuiltInReadings(SpeechKind engine)
{
    static const ReadingDictionary espeak = dictionaryFor(SpeechKind::Espeak);
    static const ReadingDictionary jtalk = dictionaryFor(SpeechKind::JTalk);
    return engine == SpeechKind::Espeak ? espeak : jtalk;
}

} // namespace tarvelo
