// jtalk.cpp: open_jtalk runs one piece of speech at a time; each wave it writes joins the same stream take.
#include "speech/jtalk.h"

#include "speech/jtalk_joins.h"
#include "speech/reading/jtalk_process.h"
#include "speech/reading/sentence_split.h"
#include "speech/stream.h"

namespace tarvelo {
namespace {

constexpr int kPieceTimeoutMs = 60000;
// How often a made piece looks whether the stream wants the next one: well within the
// few seconds it holds ahead, less than a sentence takes to make.
constexpr int kWantedCheckMs = 100;

// The piece `run` has made, its silences trimmed; nullopt when the run failed.
std::optional<SpeechWave> pieceWave(const JTalkRun& run, JTalkJoins& joins, const QString& piece, bool first)
{
    std::optional<SpeechWave> wave = run.wave();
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
    bool first = true;
    JTalkJoins joins(settings.speed);
    for (const QString& piece : SplitSpeechPieces(text)) {
        JTalkRun run(settings);
        run.say(piece);
        if (!run.waitForDone(kPieceTimeoutMs))
            return false;
        const std::optional<SpeechWave> part = pieceWave(run, joins, piece, first);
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
    readyLater_.setSingleShot(true);
    readyLater_.setInterval(0);
    connect(&readyLater_, &QTimer::timeout, this, &JTalkVoice::makeReady);
}

JTalkVoice::~JTalkVoice()
{
    disarm();
    halt();
}

void JTalkVoice::speak(const QString& text, const SpeechSettings& settings)
{
    halt();
    settings_ = settings;
    pending_ = SplitSpeechPieces(text);
    joins_ = JTalkJoins(settings.speed);
    startNext();
}

void JTalkVoice::startNext()
{
    if (pending_.isEmpty())
        return;
    current_ = pending_.takeFirst();
    // The ready run serves the first piece it fits; made again once this announcement is made.
    readyLater_.stop();
    if (ready_ && ready_->fits(settings_))
        run_ = std::move(ready_);
    else
        run_ = std::make_unique<JTalkRun>(settings_);
    connect(run_.get(), &JTalkRun::done, this, &JTalkVoice::pieceDone);
    run_->say(current_);
}

void JTalkVoice::pieceDone()
{
    std::unique_ptr<JTalkRun> run = std::move(run_);
    if (!run)
        return;
    run->disconnect(this);
    const std::optional<SpeechWave> wave = pieceWave(*run, joins_, current_, take_ == 0);
    // Its process has ended; the run goes once this signal of it has returned.
    run.release()->deleteLater();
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
        makeReady();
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
    makeReady();
}

// Ends the announcement being made and its playback; the ready run stays.
void JTalkVoice::halt()
{
    pending_.clear();
    wanted_.stop();
    run_.reset();
    if (take_ != 0 && SpeechStream::instance().currentTake() == take_)
        SpeechStream::instance().halt();
    take_ = 0;
}

void JTalkVoice::stop()
{
    halt();
    if (armed_ && !ready_)
        readyLater_.start();
}

void JTalkVoice::arm(const SpeechSettings& settings)
{
    armed_ = settings;
    if (ready_ && !ready_->fits(settings))
        ready_.reset();
    if (!run_ && pending_.isEmpty())
        makeReady();
}

void JTalkVoice::disarm()
{
    armed_.reset();
    readyLater_.stop();
    ready_.reset();
}

void JTalkVoice::makeReady()
{
    if (armed_ && !(ready_ && ready_->fits(*armed_)))
        ready_ = std::make_unique<JTalkRun>(*armed_);
}

bool JTalkVoice::speaking() const
{
    return run_ != nullptr || !pending_.isEmpty() || (take_ != 0 && SpeechStream::instance().playing(take_));
}

} // namespace tarvelo
