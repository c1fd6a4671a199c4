// kana_reading.h: the kana reading of a Japanese text by kakasi, for a voice that reads only kana.
#pragma once

#include <QString>

namespace tarvelo {

// Kanji become their hiragana readings ("次は市役所前です" reads "つぎわしやくしょまえです");
// numbers are read out ("210" reads "にひゃくじゅう"); full-width letters become ASCII.
// The particles は and へ are written as said (わ, え). Kana, ASCII and other characters stay
// as they are; a kanji without a known reading is left out (the voice would otherwise spell
// it as "Chinese letter"). `afterWord`: the text follows a word whose reading is fixed, so a
// は or へ at its start is a particle. Safe from any thread.
QString KanaReading(const QString& text, bool afterWord = false);

} // namespace tarvelo
