// speech_voice.h: the program's speech engine: espeak-ng, or Open JTalk when the user chose a voice for it.
#pragma once

#include "sound/speech_engine.h"
#include "sound/speech_espeak.h"
#include "sound/speech_jtalk.h"
#include "sound/speech_settings.h"

#include <memory>

namespace tarvelo {

class SpeechVoice final : public SpeechEngine {
public:
    // nullptr when the default synthesizer does not load: voice synthesis is then unavailable.
    static std::unique_ptr<SpeechVoice> create();

    void speak(const QString& text) override;
    void stop() override;
    bool status() const override;
    // The voice dialog; its OK keeps the settings for the following speech and stores them.
    void settingsDialog(QWidget* owner, const QString& title) override;

    // Speaks with the given settings instead of the stored ones (the dialog's "試聴").
    void speakWith(const QString& text, const SpeechSettings& settings);

    const SpeechSettings& settings() const { return settings_; }
    void setSettings(const SpeechSettings& settings);

private:
    explicit SpeechVoice(std::unique_ptr<EspeakVoice> espeak);

    std::unique_ptr<EspeakVoice> espeak_;
    JTalkVoice jtalk_;
    SpeechSettings settings_;
};

} // namespace tarvelo
