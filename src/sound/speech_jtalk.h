// speech_jtalk.h: the optional synthesizer, Open JTalk with the user's HTS voice, run as a process.
#pragma once

#include "sound/speech_backend.h"

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

namespace tarvelo {

// The dictionary that Debian's open-jtalk-mecab-naist-jdic installs.
inline const QString kJTalkDictionary = QStringLiteral("/var/lib/mecab/dic/open-jtalk/naist-jdic");

// The arguments of one open_jtalk run: text read from textFile, speech written to wavFile.
QStringList JTalkArguments(const QString& textFile, const QString& wavFile, const SpeechSettings& settings);

// Plays a wave file's samples on the speech stream; false when it cannot be read.
bool PlayWaveFile(const QString& path);

// Runs open_jtalk in the background (never through a shell) and plays its wave output
// when it is done. Needs the user-interface thread's event loop.
class JTalkVoice final : public QObject, public SpeechBackEnd {
    Q_OBJECT

public:
    JTalkVoice();
    ~JTalkVoice() override;

    void speak(const QString& text, const SpeechSettings& settings) override;
    void stop() override;
    bool speaking() const override;

private:
    void finished(QProcess* process, int exitCode, QProcess::ExitStatus status);

    std::unique_ptr<QTemporaryDir> dir_;
    QProcess* process_ = nullptr;
    uint64_t take_ = 0; // the stream take that played the last output
};

} // namespace tarvelo
