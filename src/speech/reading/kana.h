// kana.h: kana and kanji told apart, conversions between hiragana and katakana, the sounds at the joints of words, and the katakana form of a spoken reading.
#pragma once

#include <QString>

namespace tarvelo {

bool IsHiragana(char16_t c);
bool IsKatakana(char16_t c); // ー counts as katakana
bool IsKana(char16_t c);
bool IsKanji(char32_t c); // 々 counts as a kanji

QString ToKatakana(const QString& text);
QString ToHiragana(const QString& text);

// The reading with its first kana voiced (はし becomes ばし, ハシ バシ), as the second part of
// a compound often is (rendaku); a first kana without a voiced form stays.
QString Rendaku(const QString& reading);
// The reading ends in ん or a long vowel (おう, うう, えい, おお, ー), after which the second
// part of a compound is voiced as a rule (てんじんばし, すいどうばし).
bool EndsInNasalOrLongVowel(const QString& reading);
// A hiragana of the i or e row (い, き, り, え, け, め...): the end of a verb's stem (使い, 求め).
bool IsStemEnd(QChar c);

// A reading as it is shown to authors: katakana, with を as said (オ). Long vowels stay as
// spelled (セイリケン), the particles は and へ are already written as said (ワ, エ).
QString ShownReading(const QString& reading);

} // namespace tarvelo
