// number_reading.h: numbers written in digits, read out in kana for the kana voice.
#pragma once

#include <QString>

namespace tarvelo {

// The kana reading of a run of ASCII digits (commas between groups of three allowed):
// "210" reads "にひゃくじゅう", "1,000" "せん", "3000" "さんぜん". A run that starts with 0, or
// that is too long to be a quantity, is read digit by digit. `next` is the reading that
// follows, for the sound change before it ("4" before "えん" reads "よ").
QString NumberReading(const QString& digits, const QString& next = {});

// Digits before 丁目 written as kanji numerals ("12丁目" becomes "十二丁目"), so that the
// district is read the same however it is written. Numbers above 99 stay as they are.
QString KanjiDistrictNumbers(const QString& text);

} // namespace tarvelo
