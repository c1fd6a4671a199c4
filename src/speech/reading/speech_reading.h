// speech_reading.h: the reading layer before either synthesizer: the route author's readings
// first, then the built-in corrections, and what is left to the engine's own reader.
#pragma once

#include "speech/reading/reading_dictionary.h"
#include "speech/reading/speech_kind.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarvelo {

// The text cut into pieces of fixed reading and pieces left to the engine. The text is
// first normalised (NFKC, digits before 丁目 as kanji numerals); `author` may be null.
std::vector<ReadingPiece> FixReadings(const QString& text, SpeechKind engine, const ReadingDictionary* author);
// The same with the built-in corrections given.
std::vector<ReadingPiece> FixReadings(const QString& text, const ReadingDictionary* author, const ReadingDictionary& builtIn);

// What espeak-ng is given: the whole text in kana, kakasi reading the pieces left to it.
QString EspeakText(const std::vector<ReadingPiece>& pieces);

// What Open JTalk is given: the pieces of fixed reading replaced by their readings.
QString JTalkText(const std::vector<ReadingPiece>& pieces);

// The reading each engine will speak for each text, in katakana as ShownReading writes it.
// Open JTalk needs a voice file to run; a text it could not read gives nullopt.
std::vector<std::optional<QString>> SpokenReadings(const QStringList& texts, SpeechKind engine,
                                                   const ReadingDictionary* author, const QString& jtalkVoice = {});
// The same for texts already cut into pieces (FixReadings).
std::vector<std::optional<QString>> SpokenReadings(const std::vector<std::vector<ReadingPiece>>& texts,
                                                   SpeechKind engine, const QString& jtalkVoice = {});

} // namespace tarvelo
