// engine.h: what the announcements need of a text-to-speech engine.
#pragma once

#include "speech/reading/reading_dictionary.h"

#include <QString>

#include <memory>

class QWidget;

namespace tarvelo {

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Starts speaking the text and returns at once; the speech goes on in the background.
    virtual void speak(const QString& text) = 0;
    // Cuts the current speech at once; nothing happens when nothing is being spoken.
    virtual void stop() = 0;
    // True while the engine is speaking.
    virtual bool status() const = 0;
    // The engine's settings dialog, modal over owner.
    virtual void settingsDialog(QWidget* owner, const QString& title) = 0;
    // The route author's readings (readings.csv), read before the built-in corrections and
    // the engine's own reader; null for none. An engine that reads nothing ignores them.
    virtual void setAuthorReadings(std::shared_ptr<const ReadingDictionary>) {}
    // Announcements are to come: the engine may get ready for them ahead of the first, making
    // nothing until it is asked to speak. An engine that needs no time to start ignores it.
    virtual void prepare() {}
};

} // namespace tarvelo
