// backend.h: one synthesizer behind the speech engine (espeak-ng or Open JTalk).
#pragma once

#include "speech/settings.h"

#include <QString>

namespace tarvelo {

class SpeechBackEnd {
public:
    virtual ~SpeechBackEnd() = default;
    // Starts speaking, with the given voice settings, the text the reading layer made for
    // this synthesizer; returns at once.
    virtual void speak(const QString& text, const SpeechSettings& settings) = 0;
    virtual void stop() = 0;
    virtual bool speaking() const = 0;
};

} // namespace tarvelo
