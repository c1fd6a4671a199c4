// reading_corrections.h: the built-in readings of bus-announcement phrases that the readers get wrong.
#pragma once

#include "speech/reading/reading_dictionary.h"
#include "speech/reading/speech_kind.h"

#include <span>

namespace tarvelo {

// One correction: the phrase, its reading and the readers that need it (the other reader
// already reads the phrase so; the tests hold both to that). The reading is handed to
// Open JTalk as written, so it is in hiragana where the dictionary then finds the words,
// and in katakana where hiragana would be taken apart wrongly (はし after a name is read
// as the particle は).
struct ReadingCorrection {
    const char16_t* surface;
    const char16_t* reading;
    bool espeak; // kakasi's reading needs it
    bool jtalk;  // Open JTalk's reading needs it
    int kanjiBefore = 0; // see ReadingEntry
    EntryContext context = EntryContext::Text;

    bool neededBy(SpeechKind engine) const { return engine == SpeechKind::Espeak ? espeak : jtalk; }
    // The row as a dictionary entry.
    ReadingEntry entry() const { return {QString::fromUtf16(surface), QString::fromUtf16(reading), kanjiBefore, context}; }
};

std::span<const ReadingCorrection> BuiltInCorrections();

// The built-in corrections that the given engine's reader needs, as a dictionary.
const ReadingDictionary& BuiltInReadings(SpeechKind engine);

} // namespace tarvelo
