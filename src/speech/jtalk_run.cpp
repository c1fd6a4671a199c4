// jtalk_run.cpp: an open_jtalk run is started with its outputs and waits on standard input for its text.
#include "speech/jtalk_run.h"

#include "speech/jtalk.h"
#include "speech/reading/jtalk_process.h"

namespace tarvelo {
namespace {

const QString kWaveFile = QStringLiteral("piece.wav");

} // namespace

JTalkRun::JTalkRun(const SpeechSettings& settings)
{
    // Without its temporary folder the run has nowhere to write, so it counts as ended before any
    // process is started: fits() turns it down, say() answers with done() at once and wave() gives
    // nullopt.
    if (!dir_.isValid()) {
        ended_ = true;
        return;
    }
    arguments_ = JTalkArguments(QString(), dir_.filePath(kWaveFile), settings);
    connect(&process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        ended(status == QProcess::NormalExit && exitCode == 0);
    });
    // QProcess sends no finished() for a program that could not start; a crash does bring
    // finished(), so only the failed start is passed on here.
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended(false);
    });
    StartJTalk(process_, arguments_);
}

JTalkRun::~JTalkRun()
{
    // Cut off first, or the kill below would bring finished() and, through ended(), a done() from
    // a run being destroyed.
    process_.disconnect(this);
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(1000);
    }
}

bool JTalkRun::fits(const SpeechSettings& settings) const
{
    // Settings are compared by the arguments they give; the wave path is the same on both sides,
    // so it never decides.
    return !told_ && !ended_ && arguments_ == JTalkArguments(QString(), dir_.filePath(kWaveFile), settings);
}

void JTalkRun::say(const QString& text)
{
    told_ = true;
    if (ended_) {
        emit done(); // it ended before anyone listened: it could not start
        return;
    }
    process_.write(JTalkTextLine(text));
    // The channel closes only once the written text has gone out; the run then sees the end of its
    // input.
    process_.closeWriteChannel();
}

bool JTalkRun::waitForDone(int ms)
{
    // ended_ is asked again because a failed start noticed during the wait sets it while
    // waitForFinished() returns false.
    return ended_ || process_.waitForFinished(ms) || ended_;
}

std::optional<SpeechWave> JTalkRun::wave() const
{
    if (!ok_)
        return std::nullopt;
    return ReadSpeechWave(dir_.filePath(kWaveFile));
}

void JTalkRun::ended(bool ok)
{
    if (ended_)
        return;
    ended_ = true;
    ok_ = ok;
    emit done();
}

} // namespace tarvelo
