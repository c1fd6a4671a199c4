// speech_settings.cpp: reads and writes the voice settings with QSettings in INI form.
#include "sound/speech_settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace tarvelo {

// Moves the voice settings between a SpeechSettings value and the INI file. Loading ends in the
// clamp, so a speed of 500 in the file comes back as 200; saving writes the values as they are
// given.
SpeechSettings ClampSpeechSettings(SpeechSettings s)
{
    s.speed = std::clamp(s.speed, 50, 200);
    s.pitch = std::clamp(s.pitch, 0, 100);
    s.volume = std::clamp(s.volume, 0, 100);
    return s;
}

QString SpeechSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/voice.ini");
}

SpeechSettings LoadSpeechSettings()
{
    const QSettings ini(SpeechSettingsPath(), QSettings::IniFormat);
    const SpeechSettings defaults;
    SpeechSettings s;
    // A missing or unknown engine name falls back to Espeak.
    s.engine = ini.value("voice/engine").toString() == QLatin1String("open_jtalk") ? SpeechKind::JTalk
                                                                                  : SpeechKind::Espeak;
    s.htsVoice = ini.value("voice/htsvoice").toString();
    // The default serves only for a missing key; text that is no number reads as 0, which the
    // clamp raises to 50.
    s.speed = ini.value("voice/speed", defaults.speed).toInt();
    s.pitch = ini.value("voice/pitch", defaults.pitch).toInt();
    s.volume = ini.value("voice/volume", defaults.volume).toInt();
    return ClampSpeechSettings(s);
}

void SaveSpeechSettings(const SpeechSettings& settings)
{
    QSettings ini(SpeechSettingsPath(), QSettings::IniFormat);
    // Loading compares with exactly "open_jtalk", so the two spellings must stay the same.
    ini.setValue("voice/engine", settings.engine == SpeechKind::JTalk ? "open_jtalk" : "espeak-ng");
    ini.setValue("voice/htsvoice", settings.htsVoice);
    ini.setValue("voice/speed", settings.speed);
    ini.setValue("voice/pitch", settings.pitch);
    ini.setValue("voice/volume", settings.volume);
}

} // namespace tarvelo
