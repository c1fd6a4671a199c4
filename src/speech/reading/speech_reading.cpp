// speech_reading.cpp: applies the two dictionaries in order and hands the rest to the engine's reader.
#include "speech/reading/speech_reading.h"

#include "speech/reading/jtalk_reading.h"
#include "speech/reading/kana.h"
#include "speech/reading/kana_reading.h"
#include "speech/reading/number_reading.h"
#include "speech/reading/reading_corrections.h"

namespace tarvelo {

// Picks the built-in table for the engine, as each reader gets different phrases wrong; the
// overload below does the work.
std::vector<ReadingPiece> FixReadings(const QString& text, SpeechKind engine, const ReadingDictionary* author)
{
    return FixReadings(text, author, BuiltInReadings(engine));
}

std::vector<ReadingPiece> FixReadings(const QString& text, const ReadingDictionary* author, const ReadingDictionary& builtIn)
{
    // NFKC comes first because KanjiDistrictNumbers matches ASCII digits only: １１丁目 becomes 11丁目,
    // then 十一丁目, the form in which the built-in table lists it.
    const QString normal = KanjiDistrictNumbers(text.normalized(QString::NormalizationForm_KC));
    std::vector<ReadingPiece> pieces{{normal, QString()}};
    // The author's entries go first, and apply leaves fixed pieces alone, so they win over the
    // built-in ones.
    if (author)
        pieces = author->apply(pieces);
    // The reader gets a word on its own, without afterWord, so a は or へ at its start is not taken
    // for a particle.
    return builtIn.apply(pieces, [](const QString& word) { return KanaReading(word); });
}

// Fixed readings go in as they are and the rest goes through KanaReading. afterWord tells it that
// the piece before was fixed, so that a は opening the next piece is said わ.
QString EspeakText(const std::vector<ReadingPiece>& pieces)
{
    QString out;
    bool afterWord = false;
    for (const ReadingPiece& piece : pieces) {
        out += piece.fixed() ? piece.reading : KanaReading(piece.text, afterWord);
        afterWord = piece.fixed();
    }
    return out;
}

// Pieces without a fixed reading keep their kanji, which Open JTalk reads itself; only the fixed
// ones are replaced by kana.
QString JTalkText(const std::vector<ReadingPiece>& pieces)
{
    QString out;
    for (const ReadingPiece& piece : pieces)
        out += piece.fixed() ? piece.reading : piece.text;
    return out;
}

// Fixes the readings of each text, then leaves the engine's part to the overload below, which
// callers holding pieces can use directly.
std::vector<std::optional<QString>> SpokenReadings(const QStringList& texts, SpeechKind engine,
                                                   const ReadingDictionary* author, const QString& jtalkVoice)
{
    std::vector<std::vector<ReadingPiece>> pieces;
    for (const QString& text : texts)
        pieces.push_back(FixReadings(text, engine, author));
    return SpokenReadings(pieces, engine, jtalkVoice);
}

std::vector<std::optional<QString>> SpokenReadings(const std::vector<std::vector<ReadingPiece>>& texts,
                                                   SpeechKind engine, const QString& jtalkVoice)
{
    std::vector<std::optional<QString>> out;
    // For espeak-ng the kana it would be given is the reading, so each text gets a value and
    // jtalkVoice is not used.
    if (engine == SpeechKind::Espeak) {
        for (const std::vector<ReadingPiece>& pieces : texts)
            out.push_back(ShownReading(EspeakText(pieces)));
        return out;
    }
    QStringList inputs;
    for (const std::vector<ReadingPiece>& pieces : texts)
        inputs.push_back(JTalkText(pieces));
    // All texts go over in one call. A reading that comes back empty stays nullopt; the others are
    // put into the form shown to authors, as for espeak-ng.
    out = JTalkReadings(inputs, jtalkVoice);
    for (std::optional<QString>& reading : out)
        if (reading)
            reading = ShownReading(*reading);
    return out;
}

} // namespace tarvelo
