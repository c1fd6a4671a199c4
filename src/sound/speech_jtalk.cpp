// speech_jtalk.cpp: one open_jtalk process per utterance, its text and wave files in a temporary folder.
#include "sound/speech_jtalk.h"

#include "sound/speech_stream.h"

#include <QFile>
#include <SDL.h>

#include <vector>

namespace tarvelo {

// Speaks each text by running open_jtalk on a file in a temporary folder and, once the process
// ends cleanly, pushing its whole wave output to the shared speech stream. speak() stops earlier
// speech and starts the process; the process's signals lead to finished(), which plays the result
// and keeps the stream's take number. process_ covers synthesis and take_ covers playback, so
// stop() and speaking() look at both.
QStringList JTalkArguments(const QString& textFile, const QString& wavFile, const SpeechSettings& settings)
{
    // The dialog's pitch 0..100 spans ten half-tones either way of the voice's own.
    return {QStringLiteral("-x"), kJTalkDictionary,
            QStringLiteral("-m"), settings.htsVoice,
            QStringLiteral("-r"), QString::number(settings.speed / 100.0),
            QStringLiteral("-fm"), QString::number((settings.pitch - 50) / 5.0),
            QStringLiteral("-ow"), wavFile,
            textFile};
}

bool PlayWaveFile(const QString& path)
{
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &data, &bytes))
        return false;
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, spec.freq) < 0) {
        SDL_FreeWAV(data);
        return false;
    }
    // SDL converts in place, so the buffer needs len_mult times the input size: 1000 bytes of
    // 8-bit mono grow to 2000 as 16-bit.
    std::vector<Uint8> buffer(size_t(bytes) * size_t(std::max(1, cvt.len_mult)));
    std::copy(data, data + bytes, buffer.begin());
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return false;
    const int samples = (cvt.needed ? cvt.len_cvt : cvt.len) / int(sizeof(int16_t));
    SpeechStream& stream = SpeechStream::instance();
    const uint64_t take = stream.begin(spec.freq);
    return take != 0 && stream.push(take, reinterpret_cast<const int16_t*>(buffer.data()), samples);
}

JTalkVoice::JTalkVoice() = default;

JTalkVoice::~JTalkVoice()
{
    stop();
}

void JTalkVoice::speak(const QString& text, const SpeechSettings& settings)
{
    stop();
    // Replacing the folder deletes the previous one with its files, so the stop() above must come
    // first.
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid())
        return;
    QFile input(dir_->filePath(QStringLiteral("in.txt")));
    if (!input.open(QIODevice::WriteOnly) || input.write(text.toUtf8()) < 0)
        return;
    // Closing flushes the text to disk before open_jtalk reads it.
    input.close();
    process_ = new QProcess(this);
    QProcess* process = process_;
    connect(process, &QProcess::finished, this,
            [this, process](int exitCode, QProcess::ExitStatus status) { finished(process, exitCode, status); });
    // QProcess emits no finished signal when the program cannot start; other errors are left to
    // that signal.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finished(process, -1, QProcess::CrashExit);
    });
    process->start(QStringLiteral("open_jtalk"),
                   JTalkArguments(input.fileName(), dir_->filePath(QStringLiteral("out.wav")), settings));
}

void JTalkVoice::finished(QProcess* process, int exitCode, QProcess::ExitStatus status)
{
    // A process that has been replaced or already handled must not play its output.
    if (process != process_)
        return;
    process_ = nullptr;
    process->deleteLater();
    if (status == QProcess::NormalExit && exitCode == 0 && dir_ && PlayWaveFile(dir_->filePath(QStringLiteral("out.wav"))))
        take_ = SpeechStream::instance().currentTake();
}

void JTalkVoice::stop()
{
    if (process_) {
        QProcess* process = process_;
        process_ = nullptr;
        // Disconnected before the kill, so that its end does not call finished(); the wait is at
        // most one second.
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
        process->deleteLater();
    }
    // The stream is shared: if another take has begun since, halting would cut that one.
    if (take_ != 0 && SpeechStream::instance().currentTake() == take_)
        SpeechStream::instance().halt();
    take_ = 0;
}

bool JTalkVoice::speaking() const
{
    return process_ != nullptr || (take_ != 0 && SpeechStream::instance().playing(take_));
}

} // namespace tarvelo
