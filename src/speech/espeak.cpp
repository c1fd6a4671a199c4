// espeak.cpp: espeak-ng in synchronous mode, on a worker thread feeding the speech stream or into a sink.
#include "speech/espeak.h"

#include "speech/espeak_library.h"
#include "speech/stream.h"

#include <QByteArray>

#include <algorithm>
#include <functional>

namespace tarvelo {
namespace {

// espeak-ng keeps one global state for the process: it is set up once and, whichever
// voice object is alive, used by one thread at a time. A synthesis holds the lock while its
// speech plays, since it keeps only a little ahead of it.
std::mutex g_espeakLock;

// Short callback buffers (milliseconds) let the first audio out early.
constexpr int kBufferMs = 20;

// The Japanese voice, by its file in espeak-ng's data folder: selecting it by name reads every
// voice file of every language first, a few milliseconds of the program's start. The name
// stays as the way when the data is laid out otherwise.
bool selectJapanese(const EspeakLibrary& espeak)
{
    const char* data = nullptr;
    espeak.Info(&data);
    if (data && espeak.SetVoiceByFile((QByteArray(data) + "/lang/jpx/ja").constData()) == EE_OK)
        return true;
    return espeak.SetVoiceByName("ja") == EE_OK;
}

// The output rate, or 0 when espeak-ng or its Japanese voice does not load.
int espeakRate()
{
    static const int rate = [] {
        const EspeakLibrary* espeak = Espeak();
        const int r = espeak ? espeak->Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMs, nullptr, 0) : 0;
        return r > 0 && selectJapanese(*espeak) ? r : 0;
    }();
    return rate;
}

// espeak-ng's speed in words per minute for the dialog's percentage of the normal rate.
int espeakSpeed(int percent)
{
    return std::clamp(espeakRATE_NORMAL * percent / 100, espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
}

// Where one synthesis sends its samples; false cuts it short.
using Feed = std::function<bool(const short* samples, int count)>;

// Returning 1 cuts the synthesis short: the take ended or the voice is going away.
int onSamples(short* samples, int count, espeak_EVENT* events)
{
    const auto* feed = events ? static_cast<const Feed*>(events->user_data) : nullptr;
    return feed && (*feed)(samples, std::max(0, count)) ? 0 : 1;
}

// One synthesis of the kana with the settings; the caller holds g_espeakLock and has found
// espeak-ng loaded (a rate above 0).
void synthesizeLocked(const QString& kana, const SpeechSettings& settings, Feed& feed)
{
    const EspeakLibrary& espeak = *Espeak();
    const QByteArray text = kana.toUtf8();
    espeak.SetSynthCallback(onSamples);
    espeak.SetParameter(espeakRATE, espeakSpeed(settings.speed), 0);
    espeak.SetParameter(espeakPITCH, settings.pitch, 0);
    espeak.Synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &feed);
}

} // namespace

std::jthread LoadEspeakAhead()
{
    return std::jthread([] {
        const std::lock_guard guard(g_espeakLock);
        espeakRate();
    });
}

bool EspeakSynthesize(const QString& kana, const SpeechSettings& settings, const SpeechSink& sink)
{
    const std::lock_guard guard(g_espeakLock);
    const int rate = espeakRate();
    if (rate <= 0)
        return false;
    bool refused = false;
    Feed feed = [&](const short* samples, int count) {
        refused = refused || (samples && !sink(rate, samples, count));
        return !refused;
    };
    synthesizeLocked(kana, settings, feed);
    return !refused;
}

std::unique_ptr<EspeakVoice> EspeakVoice::create()
{
    // Not under g_espeakLock, which a speaking voice holds: espeak-ng is set up once, under
    // the guard of espeakRate's static, before any synthesis can run.
    const int rate = espeakRate();
    if (rate <= 0)
        return nullptr;
    return std::unique_ptr<EspeakVoice>(new EspeakVoice(rate));
}

EspeakVoice::EspeakVoice(int rate) : rate_(rate), worker_([this] { run(); })
{
}

EspeakVoice::~EspeakVoice()
{
    {
        const std::lock_guard guard(lock_);
        quit_ = true;
    }
    wake_.notify_one();
    // A synthesis waiting for the stream to want more wakes when its take ends.
    SpeechStream& stream = SpeechStream::instance();
    if (stream.currentTake() == spokenTake_.load())
        stream.halt();
    worker_.join();
}

void EspeakVoice::speak(const QString& text, const SpeechSettings& settings)
{
    const uint64_t take = SpeechStream::instance().begin(rate_);
    if (take == 0)
        return;
    spokenTake_ = take;
    {
        const std::lock_guard guard(lock_);
        job_ = Job{take, text, settings};
    }
    wake_.notify_one();
}

void EspeakVoice::stop()
{
    {
        const std::lock_guard guard(lock_);
        job_.reset();
    }
    SpeechStream::instance().halt();
}

bool EspeakVoice::speaking() const
{
    const SpeechStream& stream = SpeechStream::instance();
    const uint64_t take = spokenTake_.load();
    if (take == 0 || stream.currentTake() != take)
        return false;
    return finishedTake_.load() != take || stream.playing(take);
}

void EspeakVoice::run()
{
    while (true) {
        Job job;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [this] { return quit_ || job_; });
            if (quit_)
                return;
            job = std::move(*job_);
            job_.reset();
        }
        synthesize(job);
        SpeechStream::instance().finish(job.take);
        finishedTake_ = job.take;
    }
}

void EspeakVoice::synthesize(const Job& job)
{
    SpeechStream& stream = SpeechStream::instance();
    Feed feed = [this, &stream, take = job.take](const short* samples, int count) {
        if (quit_.load())
            return false;
        if (!samples || count <= 0)
            return stream.currentTake() == take;
        return stream.waitForRoom(take) && stream.push(take, samples, count);
    };
    const std::lock_guard guard(g_espeakLock);
    synthesizeLocked(job.text, job.settings, feed);
}

} // namespace tarvelo
