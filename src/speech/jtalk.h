// jtalk.h: the natural voice, Open JTalk with an HTS voice (Mei by default), run as a process per piece of speech.
#pragma once

#include "speech/backend.h"
#include "speech/jtalk_joins.h"
#include "speech/jtalk_run.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>

namespace tarvelo {

// The arguments of one open_jtalk run: text read from textFile (standard input when empty),
// speech written to wavFile.
QStringList JTalkArguments(const QString& textFile, const QString& wavFile, const SpeechSettings& settings);

// Synthesizes the text piece by piece as it is spoken (SplitSpeechPieces), waiting for each and
// handing it to the sink; false when a piece cannot be made or the sink refused it. For writing
// speech to a file.
bool JTalkSynthesize(const QString& text, const SpeechSettings& settings, const SpeechSink& sink);

// Speaks through open_jtalk without holding back the first word: the text is cut into
// sentences, the first of them at its first comma, and the first piece is synthesized first
// and heard as soon as it is made while the next ones are made in turn, each once the speech
// stream wants more, so that however long the announcement only a few seconds and a sentence
// are held ahead. One piece is made at a time, never through a shell; needs the user-interface
// thread's event loop.
//
// Armed, it keeps a run ready for the next announcement while it makes none, loaded and waiting
// for its text: started when armed, once an announcement has been made, and after a stop. The
// ready run makes nothing until an announcement gives it its first piece.
class JTalkVoice final : public QObject, public SpeechBackEnd {
    Q_OBJECT

public:
    JTalkVoice();
    ~JTalkVoice() override;

    void speak(const QString& text, const SpeechSettings& settings) override;
    // Ends the synthesis process and the playback at once.
    void stop() override;
    bool speaking() const override;

    // Announcements with `settings` are to come: keep a run ready for them.
    void arm(const SpeechSettings& settings);
    // No more ready runs; the one waiting is killed.
    void disarm();

private:
    void startNext();
    void startNextWhenWanted();
    void pieceDone();
    void endSynthesis();
    void halt();
    void makeReady();

    SpeechSettings settings_;
    QStringList pending_; // pieces still to be synthesized
    QString current_;     // the piece being synthesized
    JTalkJoins joins_{SpeechSettings().speed}; // afresh for each announcement
    std::unique_ptr<JTalkRun> run_;   // making current_
    std::unique_ptr<JTalkRun> ready_; // waiting for the next announcement's first piece
    std::optional<SpeechSettings> armed_;
    QTimer wanted_; // looks again whether the stream wants the next piece
    QTimer readyLater_; // makes the ready run after a stop, once the stop has returned
    uint64_t take_ = 0; // the stream take the pieces are played in; 0 before the first
};

} // namespace tarvelo
