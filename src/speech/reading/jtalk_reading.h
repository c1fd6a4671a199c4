// jtalk_reading.h: Open JTalk's reading of texts, by running its analysis without listening to it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarvelo {

// The katakana reading Open JTalk gives each text (see JTalkTraceReading), with the voice
// file it needs to run at all; nullopt for a text it could not read (open_jtalk missing,
// the voice unusable). Several processes run at once; blocks until all are done.
std::vector<std::optional<QString>> JTalkReadings(const QStringList& texts, const QString& voiceFile);

} // namespace tarvelo
