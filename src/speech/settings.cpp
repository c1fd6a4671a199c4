// settings.cpp: reads and writes the voice settings with QSettings in INI form.
#include "speech/settings.h"

#include "common/outside_file.h"

#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace tarvelo {
namespace {

// Keeps the voice settings in an INI file, with engine and style stored as names rather than
// numbers. Loading starts from the defaults, overlays what the file holds and clamps the result,
// so a missing file or an unknown name still gives usable settings. Saving writes the values as
// they come, so the caller clamps them first. Both leave the file alone when the check on it
// fails.
const QString kJTalkName = QStringLiteral("open_jtalk");
const QString kEspeakName = QStringLiteral("espeak-ng");

} // namespace

SpeechSettings ClampSpeechSettings(SpeechSettings s)
{
    s.speed = std::clamp(s.speed, 50, 200);
    s.pitch = std::clamp(s.pitch, 0, 100);
    s.volume = std::clamp(s.volume, 0, 100);
    return s;
}

SpeechSettings DefaultSpeechSettings()
{
    SpeechSettings s;
    // Only the Normal style's file is looked for, the same style a new SpeechSettings names.
    s.engine = MeiInstalled() ? SpeechKind::JTalk : SpeechKind::Espeak;
    return s;
}

QString SpeechSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/voice.ini");
}

SpeechSettings LoadSpeechSettings()
{
    SpeechSettings s = DefaultSpeechSettings();
    // QSettings opens the file itself: a pipe there would hold the program for good.
    if (!IsAbsentOrPlainFile(SpeechSettingsPath(), kMaxIniFileSize))
        return s;
    const QSettings ini(SpeechSettingsPath(), QSettings::IniFormat);
    const QString engine = ini.value("voice/engine").toString();
    if (engine == kJTalkName)
        s.engine = SpeechKind::JTalk;
    else if (engine == kEspeakName)
        s.engine = SpeechKind::Espeak;
    const QString style = ini.value("voice/mei").toString();
    // A key that matches no style leaves the default one in place.
    for (const MeiStyleInfo& info : MeiStyles())
        if (style == QLatin1String(info.key))
            s.meiStyle = info.style;
    s.htsVoice = ini.value("voice/htsvoice").toString();
    // An absent key keeps the default, but text that is no number reads as 0, which the clamp
    // below turns into a speed of 50.
    s.speed = ini.value("voice/speed", s.speed).toInt();
    s.pitch = ini.value("voice/pitch", s.pitch).toInt();
    s.volume = ini.value("voice/volume", s.volume).toInt();
    return ClampSpeechSettings(s);
}

void SaveSpeechSettings(const SpeechSettings& settings)
{
    // Saving reads the file first, to keep what else it holds.
    if (!IsAbsentOrPlainFile(SpeechSettingsPath(), kMaxIniFileSize))
        return;
    QSettings ini(SpeechSettingsPath(), QSettings::IniFormat);
    ini.setValue("voice/engine", settings.engine == SpeechKind::JTalk ? kJTalkName : kEspeakName);
    ini.setValue("voice/mei", QLatin1String(MeiStyleOf(settings.meiStyle).key));
    ini.setValue("voice/htsvoice", settings.htsVoice);
    ini.setValue("voice/speed", settings.speed);
    ini.setValue("voice/pitch", settings.pitch);
    ini.setValue("voice/volume", settings.volume);
}

} // namespace tarvelo
