// jtalk.cpp: open_jtalk runs one piece of speech at a time; each wave it writes joins the same stream take.
#include "speech/jtalk.h"

#include "speech/jtalk_joins.h"
#include "speech/reading/jtalk_process.h"
#include "speech/reading/sentence_split.h"
#include "speech/stream.h"

namespace tarvelo {
namespace {

const QString kTextFile = QStringLiteral("piece.txt");
const QString kWaveFile = QStringLiteral("piece.wav");
constexpr int kPieceTimeoutMs = 60000;
// How often a made piece looks whether the stream wants the next one: well within the
// few seconds it holds ahead, less than a sentence takes to make.
constexpr int kWantedCheckMs = 100;

// The piece open_jtalk has just ended with `exitCode` and `status`, read from its wave file
// and its silences trimmed; nullopt when the run failed.
std::optional<SpeechWave> pieceWave(const QTemporaryDir& dir, int exitCode, QProcess::ExitStatus status,
                                    JTalkJoins& joins, const QString& piece, bool first)
{
    if (status != QProcess::NormalExit || exitCode != 0)
        return std::nullopt;
    std::optional<SpeechWave> wave = ReadSpeechWave(dir.filePath(kWaveFile));
    if (wave)
        joins.trim(*wave, piece, first);
    return wave;
}

} // namespace

QStringList JTalkArguments(const QString& textFile, const QString& wavFile, const SpeechSettings& settings)
{
    // The dialog's pitch 0..100 spans ten half-tones either way of the voice's own.
    return JTalkCommandLine(settings.voiceFile(),
                            {QStringLiteral("-r"), QString::number(settings.speed / 100.0),
                             QStringLiteral("-fm"), QString::number((settings.pitch - 50) / 5.0),
                             QStringLiteral("-ow"), wavFile},
                            textFile);
}

bool JTalkSynthesize(const QString& text, const SpeechSettings& settings, const SpeechSink& sink)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    bool first = true;
    JTalkJoins joins(settings.speed);
    for (const QString& piece : SplitSpeechPieces(text)) {
        if (!WriteJTalkText(dir.filePath(kTextFile), piece))
            return false;
        QProcess process;
        StartJTalk(process, JTalkArguments(dir.filePath(kTextFile), dir.filePath(kWaveFile), settings));
        if (!process.waitForFinished(kPieceTimeoutMs))
            return false;
        const std::optional<SpeechWave> part
            = pieceWave(dir, process.exitCode(), process.exitStatus(), joins, piece, first);
        if (!part || !sink(part->rate, part->samples.data(), int(part->samples.size())))
            return false;
        first = first && part->samples.empty();
    }
    return true;
}

JTalkVoice::JTalkVoice()
{
    wanted_.setSingleShot(true);
    wanted_.setInterval(kWantedCheckMs);
    connect(&wanted_, &QTimer::timeout, this, &JTalkVoice::startNextWhenWanted);
}

JTalkVoice::~JTalkVoice()
{
    stop();
}

void JTalkVoice::speak(const QString& text, const SpeechSettings& settings)
{
    stop();
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid())
        return;
    settings_ = settings;
    pending_ = SplitSpeechPieces(text);
    joins_ = JTalkJoins(settings.speed);
    startNext();
}

void JTalkVoice::startNext()
{
    if (pending_.isEmpty() || !dir_)
        return;
    current_ = pending_.takeFirst();
    if (!WriteJTalkText(dir_->filePath(kTextFile), current_)) {
        endSynthesis();
        return;
    }
    process_ = new QProcess(this);
    connect(process_, &QProcess::finished, this, &JTalkVoice::pieceDone);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            pieceDone(-1, QProcess::CrashExit);
    });
    StartJTalk(*process_, JTalkArguments(dir_->filePath(kTextFile), dir_->filePath(kWaveFile), settings_));
}

void JTalkVoice::pieceDone(int exitCode, QProcess::ExitStatus status)
{
    QProcess* process = std::exchange(process_, nullptr);
    if (!process)
        return;
    process->disconnect(this);
    process->deleteLater();
    const std::optional<SpeechWave> wave
        = pieceWave(*dir_, exitCode, status, joins_, current_, take_ == 0);
    SpeechStream& stream = SpeechStream::instance();
    if (wave && take_ == 0)
        take_ = stream.begin(wave->rate);
    // A failed piece, or a take that someone else ended, ends the whole announcement.
    const bool pushed = wave && take_ != 0 && stream.push(take_, wave->samples.data(), int(wave->samples.size()));
    if (!pushed || pending_.isEmpty())
        endSynthesis();
    else
        startNextWhenWanted();
}

void JTalkVoice::startNextWhenWanted()
{
    SpeechStream& stream = SpeechStream::instance();
    if (stream.currentTake() != take_) {
        pending_.clear();
        return;
    }
    if (stream.wantsMore(take_))
        startNext();
    else
        wanted_.start();
}

// What was made plays out, and then the speech channel ends.
void JTalkVoice::endSynthesis()
{
    pending_.clear();
    SpeechStream::instance().finish(take_);
}

void JTalkVoice::stop()
{
    pending_.clear();
    wanted_.stop();
    if (QProcess* process = std::exchange(process_, nullptr)) {
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
        delete process;
    }
    if (take_ != 0 && SpeechStream::instance().currentTake() == take_)
        SpeechStream::instance().halt();
    take_ = 0;
}

bool JTalkVoice::speaking() const
{
    return process_ != nullptr || !pending_.isEmpty() || (take_ != 0 && SpeechStream::instance().playing(take_));
}

} // namespace tarvelo
