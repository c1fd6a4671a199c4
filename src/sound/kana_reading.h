// kana_reading.h: the kana reading of a Japanese text, for a voice that reads only kana.
#pragma once

#include <QString>

namespace tarvelo {

// Kanji become their hiragana readings ("次は市役所前です" reads "つぎはしやくしょまえです");
// full-width letters and digits become their ASCII forms so that numbers are read out.
// Kana, ASCII and other characters stay as they are; a kanji without a known reading is left
// out (the voice would otherwise spell it as "Chinese letter"). Safe from any thread.
QString KanaReading(const QString& text);

} // namespace tarvelo
