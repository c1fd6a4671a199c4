// speech_engine.h: what the announcements need of a text-to-speech engine.
#pragma once

#include <QString>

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
};

} // namespace tarvelo
