// jtalk_run.h: one open_jtalk process making one piece of speech, started before its text is known.
#pragma once

#include "speech/settings.h"
#include "speech/wave.h"

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace tarvelo {

// open_jtalk loads its dictionary and voice before it reads its text from standard input, so a
// run started ahead of its text leaves only the synthesis to wait for once the text comes. A
// run makes one piece, into a wave file of its own, and ends.
class JTalkRun final : public QObject {
    Q_OBJECT

public:
    explicit JTalkRun(const SpeechSettings& settings);
    // Kills the process if it still runs.
    ~JTalkRun() override;

    // Whether the run has not been given its text and makes what `settings` ask for.
    bool fits(const SpeechSettings& settings) const;
    // Gives the run its text; it makes the piece and ends (at once, for a run that could not start).
    void say(const QString& text);
    // For callers without an event loop: waits for the run to end, false past `ms`.
    bool waitForDone(int ms);
    // The piece made, once the run has ended; nullopt when it failed.
    std::optional<SpeechWave> wave() const;

signals:
    // The run has ended or could not start; not sent when it is killed.
    void done();

private:
    void ended(bool ok);

    QTemporaryDir dir_;
    QStringList arguments_;
    QProcess process_;
    bool told_ = false;
    bool ended_ = false;
    bool ok_ = false;
};

} // namespace tarvelo
