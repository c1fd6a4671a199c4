// settings.h: the voice settings of the voice dialog, kept in a small INI file of their own.
#pragma once

#include "speech/reading/speech_kind.h"
#include "speech/voice_data.h"

#include <QString>

namespace tarvelo {

struct SpeechSettings {
    SpeechKind engine = SpeechKind::Espeak;
    MeiStyle meiStyle = MeiStyle::Normal; // Open JTalk's voice when no file of the user's own is chosen
    QString htsVoice; // a voice file (.htsvoice) of the user's own; empty: Mei in meiStyle
    int speed = 100;  // percent of the normal rate, 50..200
    int pitch = 50;   // 0..100, 50 normal
    int volume = 100; // percent, 0..100

    // The Open JTalk voice file: the user's own, or Mei's; empty when there is none.
    QString voiceFile() const { return htsVoice.isEmpty() ? MeiVoiceFile(meiStyle) : htsVoice; }
    // Open JTalk is used when it is chosen and has a voice file.
    bool usesJTalk() const { return engine == SpeechKind::JTalk && !voiceFile().isEmpty(); }
    bool operator==(const SpeechSettings&) const = default;
};

// The values forced into their ranges.
SpeechSettings ClampSpeechSettings(SpeechSettings s);

// What a user who has chosen nothing gets: Open JTalk with Mei when the voice is installed,
// espeak-ng otherwise.
SpeechSettings DefaultSpeechSettings();

// The settings file in the user's configuration folder (the settings file beside the program
// has a fixed layout with no room for them).
QString SpeechSettingsPath();

// The stored settings; an engine never chosen is the default one.
SpeechSettings LoadSpeechSettings();
void SaveSpeechSettings(const SpeechSettings& settings);

} // namespace tarvelo
