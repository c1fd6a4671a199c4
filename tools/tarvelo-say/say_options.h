// say_options.h: tarvelo-say's command line, read into what it is to do.
#pragma once

#include "speech/reading/speech_kind.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tarvelo {

struct SayOptions {
    enum class Mode { Speak, Write, Reading, Help } mode = Mode::Speak;
    std::optional<SpeechKind> engine; // unset: the engine the program would use
    QString voiceFile;                // --voice
    QString output;                   // -o
    QString announcementFile;         // --file
    QStringList texts;
};

struct SayParse {
    std::optional<SayOptions> options;
    QString error; // why the command line is wrong, when options is unset
};

// The arguments after the program's name.
SayParse ParseSayOptions(const QStringList& arguments);

} // namespace tarvelo
