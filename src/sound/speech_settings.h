// speech_settings.h: the voice settings of the voice dialog, kept in a small INI file of their own.
#pragma once

#include <QString>

namespace tarvelo {

enum class SpeechKind { Espeak, JTalk };

struct SpeechSettings {
    SpeechKind engine = SpeechKind::Espeak;
    QString htsVoice; // Open JTalk voice file (.htsvoice); Open JTalk speaks only with one
    int speed = 100;  // percent of the normal rate, 50..200
    int pitch = 50;   // 0..100, 50 normal
    int volume = 100; // percent, 0..100

    // Open JTalk is used when it is chosen and has a voice file.
    bool usesJTalk() const { return engine == SpeechKind::JTalk && !htsVoice.isEmpty(); }
    bool operator==(const SpeechSettings&) const = default;
};

// The values forced into their ranges.
SpeechSettings ClampSpeechSettings(SpeechSettings s);

// The settings file in the user's configuration folder (the settings file beside the program
// has a fixed layout with no room for them).
QString SpeechSettingsPath();

SpeechSettings LoadSpeechSettings();
void SaveSpeechSettings(const SpeechSettings& settings);

} // namespace tarvelo
