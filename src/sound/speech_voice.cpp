// speech_voice.cpp: picks the synthesizer for each utterance and applies the voice settings.
#include "sound/speech_voice.h"

#include "sound/speech_dialog.h"
#include "sound/speech_stream.h"

#include <QFileInfo>

namespace tarvelo {

// Routes each utterance to one of two synthesizers and holds the settings used by default. speak()
// and the dialog's trial both go through speakWith, which silences both voices, sets the shared
// stream's volume and then starts one of them. Without espeak-ng no object is made, so espeak_ is
// used without a null check.
std::unique_ptr<SpeechVoice> SpeechVoice::create()
{
    std::unique_ptr<EspeakVoice> espeak = EspeakVoice::create();
    if (!espeak)
        return nullptr;
    return std::unique_ptr<SpeechVoice>(new SpeechVoice(std::move(espeak)));
}

SpeechVoice::SpeechVoice(std::unique_ptr<EspeakVoice> espeak)
    : espeak_(std::move(espeak)), settings_(LoadSpeechSettings())
{
}

void SpeechVoice::speak(const QString& text)
{
    speakWith(text, settings_);
}

void SpeechVoice::speakWith(const QString& text, const SpeechSettings& settings)
{
    // The previous utterance may have come from the voice these settings do not choose, so both
    // are stopped.
    stop();
    SpeechStream::instance().setVolume(settings.volume);
    // A voice file that has gone missing leaves the default voice speaking rather than none.
    if (settings.usesJTalk() && QFileInfo::exists(settings.htsVoice))
        jtalk_.speak(text, settings);
    else
        espeak_->speak(text, settings);
}

void SpeechVoice::stop()
{
    jtalk_.stop();
    espeak_->stop();
}

bool SpeechVoice::status() const
{
    return espeak_->speaking() || jtalk_.speaking();
}

void SpeechVoice::setSettings(const SpeechSettings& settings)
{
    // Clamped first, so the values in use and the values stored are the same.
    settings_ = ClampSpeechSettings(settings);
    SaveSpeechSettings(settings_);
}

void SpeechVoice::settingsDialog(QWidget* owner, const QString& title)
{
    SpeechDialog dialog(settings_, owner);
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &SpeechDialog::tryRequested, [this](const SpeechSettings& s) {
        speakWith(SpeechDialog::kTryText, s);
    });
    if (dialog.exec() == QDialog::Accepted)
        setSettings(dialog.settings());
    // A trial may still be speaking when the dialog closes, by either button.
    stop();
}

} // namespace tarvelo
