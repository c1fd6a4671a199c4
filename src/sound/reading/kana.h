// kana.h: kana and kanji told apart, conversions between hiragana and katakana, and the katakana form of a spoken reading.
#pragma once

#include <QString>

namespace tarvelo {

bool IsHiragana(char16_t c);
bool IsKatakana(char16_t c); // ー counts as katakana
bool IsKana(char16_t c);
bool IsKanji(char32_t c); // 々 counts as a kanji

QString ToKatakana(const QString& text);
QString ToHiragana(const QString& text);

// A reading as it is shown to authors: katakana, with を as said (オ). Long vowels stay as
// spelled (セイリケン), the particles は and へ are already written as said (ワ, エ).
QString ShownReading(const QString& reading);

} // namespace tarvelo
