// voice.h: the program's speech engine: Open JTalk (with Mei unless the user chose another voice) or espeak-ng.
#pragma once

#include "speech/engine.h"
#include "speech/espeak.h"
#include "speech/jtalk.h"
#include "speech/settings.h"

#include <memory>
#include <optional>

namespace tarvelo {

class SpeechVoice final : public SpeechEngine {
public:
    // nullptr when espeak-ng, the fallback that is always there, does not load: voice
    // synthesis is then unavailable. The settings are the stored ones unless given.
    static std::unique_ptr<SpeechVoice> create(std::optional<SpeechSettings> settings = std::nullopt);

    void speak(const QString& text) override;
    void stop() override;
    bool status() const override;
    // The voice dialog; its OK keeps the settings for the following speech and stores them.
    void settingsDialog(QWidget* owner, const QString& title) override;
    void setAuthorReadings(std::shared_ptr<const ReadingDictionary> readings) override;
    // With Open JTalk, keeps an open_jtalk ready for the next announcement from now on.
    void prepare() override;

    // Speaks with the given settings instead of the current ones (the dialog's "試聴").
    void speakWith(const QString& text, const SpeechSettings& settings);

    const SpeechSettings& settings() const { return settings_; }
    void setSettings(const SpeechSettings& settings);

private:
    SpeechVoice(std::unique_ptr<EspeakVoice> espeak, const SpeechSettings& settings);
    void armJTalk();

    std::unique_ptr<EspeakVoice> espeak_;
    JTalkVoice jtalk_;
    SpeechSettings settings_;
    std::shared_ptr<const ReadingDictionary> authorReadings_;
    bool prepared_ = false;
};

} // namespace tarvelo
