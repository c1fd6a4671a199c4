// kana_reading.h: the kana reading of a Japanese text, for a voice that reads only kana.
#pragma once

#include <QString>

namespace tarvelo {

// Kanji become their hiragana readings ("次は市役所前です" reads "つぎはしやくしょまえです");
// full-width letters and digits become their ASCII forms so that numbers are read out.
// Kana, ASCII and characters without a reading stay as they are. Safe from any thread.
QString KanaReading(const QString& text);

} // namespace tarvelo
