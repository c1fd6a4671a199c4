// jtalk.h: the natural voice, Open JTalk with an HTS voice (Mei by default), run as a process per piece of speech.
#pragma once

#include "speech/backend.h"
#include "speech/jtalk_joins.h"
#include "speech/wave.h"

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>

namespace tarvelo {

// The arguments of one open_jtalk run: text read from textFile, speech written to wavFile.
QStringList JTalkArguments(const QString& textFile, const QString& wavFile, const SpeechSettings& settings);

// Synthesizes the text piece by piece as it is spoken (SplitSpeechPieces), waiting for each and
// handing it to the sink; false when a piece cannot be made or the sink refused it. For writing
// speech to a file.
bool JTalkSynthesize(const QString& text, const SpeechSettings& settings, const SpeechSink& sink);

// Speaks through open_jtalk without holding back the first word: the text is cut into
// sentences, the first of them at its first comma, and the first piece is synthesized first
// and heard as soon as it is made while the next ones are made in turn, each once the speech
// stream wants more, so that however long the announcement only a few seconds and a sentence
// are held ahead. One process at a time, never through a shell; needs the user-interface
// thread's event loop.
class JTalkVoice final : public QObject, public SpeechBackEnd {
    Q_OBJECT

public:
    JTalkVoice();
    ~JTalkVoice() override;

    void speak(const QString& text, const SpeechSettings& settings) override;
    // Ends the synthesis process and the playback at once.
    void stop() override;
    bool speaking() const override;

private:
    void startNext();
    void startNextWhenWanted();
    void pieceDone(int exitCode, QProcess::ExitStatus status);
    void endSynthesis();

    std::unique_ptr<QTemporaryDir> dir_;
    SpeechSettings settings_;
    QStringList pending_; // pieces still to be synthesized
    QString current_;     // the piece being synthesized
    JTalkJoins joins_{SpeechSettings().speed}; // afresh for each announcement
    QProcess* process_ = nullptr;
    QTimer wanted_; // looks again whether the stream wants the next piece
    uint64_t take_ = 0; // the stream take the pieces are played in; 0 before the first
};

} // namespace tarvelo
