// voice.cpp: picks the synthesizer for each utterance, reads the text for it and applies the voice settings.
#include "speech/voice.h"

#include "speech/dialog.h"
#include "speech/reading/speech_reading.h"
#include "speech/stream.h"

#include "common/outside_file.h"

namespace tarvelo {

std::unique_ptr<SpeechVoice> SpeechVoice::create(std::optional<SpeechSettings> settings)
{
    std::unique_ptr<EspeakVoice> espeak = EspeakVoice::create();
    if (!espeak)
        return nullptr;
    return std::unique_ptr<SpeechVoice>(
        new SpeechVoice(std::move(espeak), settings ? ClampSpeechSettings(*settings) : LoadSpeechSettings()));
}

SpeechVoice::SpeechVoice(std::unique_ptr<EspeakVoice> espeak, const SpeechSettings& settings)
    : espeak_(std::move(espeak)), settings_(settings)
{
}

void SpeechVoice::speak(const QString& text)
{
    speakWith(text, settings_);
}

namespace {

// A voice file that has gone missing leaves espeak-ng speaking rather than nothing; so does a
// pipe or a device in its place, which open_jtalk would wait on until its timeout.
bool jtalkCanSpeak(const SpeechSettings& settings)
{
    return settings.usesJTalk() && OutsideFile(settings.voiceFile()).isOpen();
}

} // namespace

void SpeechVoice::speakWith(const QString& text, const SpeechSettings& settings)
{
    stop();
    SpeechStream::instance().setVolume(settings.volume);
    if (jtalkCanSpeak(settings))
        jtalk_.speak(JTalkText(FixReadings(text, SpeechKind::JTalk, authorReadings_.get())), settings);
    else
        espeak_->speak(EspeakText(FixReadings(text, SpeechKind::Espeak, authorReadings_.get())), settings);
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

void SpeechVoice::setAuthorReadings(std::shared_ptr<const ReadingDictionary> readings)
{
    authorReadings_ = std::move(readings);
}

void SpeechVoice::prepare()
{
    prepared_ = true;
    armJTalk();
}

// The ready open_jtalk follows the settings the announcements are spoken with.
void SpeechVoice::armJTalk()
{
    if (!prepared_)
        return;
    if (jtalkCanSpeak(settings_))
        jtalk_.arm(settings_);
    else
        jtalk_.disarm();
}

void SpeechVoice::setSettings(const SpeechSettings& settings)
{
    settings_ = ClampSpeechSettings(settings);
    SaveSpeechSettings(settings_);
    armJTalk();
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
    stop();
}

} // namespace tarvelo
