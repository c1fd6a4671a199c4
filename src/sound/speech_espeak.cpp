// speech_espeak.cpp: espeak-ng in synchronous mode on a worker thread, its samples pushed to the speech stream.
#include "sound/speech_espeak.h"

#include "sound/kana_reading.h"
#include "sound/speech_stream.h"

#include <espeak-ng/speak_lib.h>

#include <QByteArray>

#include <algorithm>

namespace tarvelo {
namespace {

// espeak-ng keeps one global state for the process: it is set up once and, whichever
// voice object is alive, used by one thread at a time.
std::mutex g_espeakLock;

// Short callback buffers (milliseconds) let the first audio out early.
constexpr int kBufferMs = 20;

// The output rate, or 0 when espeak-ng or its Japanese voice does not load.
int espeakRate()
{
    static const int rate = [] {
        const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMs, nullptr, 0);
        if (r <= 0 || espeak_SetVoiceByName("ja") != EE_OK)
            return 0;
        return r;
    }();
    return rate;
}

// espeak-ng's speed in words per minute for the dialog's percentage of the normal rate.
int espeakSpeed(int percent)
{
    return std::clamp(espeakRATE_NORMAL * percent / 100, espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
}

struct Feed {
    uint64_t take;
    const std::atomic<bool>* quit;
};

// Returning 1 cuts the synthesis short: the take ended or the voice is going away.
int onSamples(short* samples, int count, espeak_EVENT* events)
{
    const auto* feed = events ? static_cast<const Feed*>(events->user_data) : nullptr;
    if (!feed || feed->quit->load())
        return 1;
    if (samples && count > 0)
        return SpeechStream::instance().push(feed->take, samples, count) ? 0 : 1;
    return SpeechStream::instance().currentTake() == feed->take ? 0 : 1;
}

} // namespace

std::unique_ptr<EspeakVoice> EspeakVoice::create()
{
    const std::lock_guard guard(g_espeakLock);
    const int rate = espeakRate();
    if (rate <= 0)
        return nullptr;
    espeak_SetSynthCallback(onSamples);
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
        finishedTake_ = job.take;
    }
}

void EspeakVoice::synthesize(const Job& job)
{
    const QByteArray text = KanaReading(job.text).toUtf8();
    Feed feed{job.take, &quit_};
    const std::lock_guard guard(g_espeakLock);
    espeak_SetParameter(espeakRATE, espeakSpeed(job.settings.speed), 0);
    espeak_SetParameter(espeakPITCH, job.settings.pitch, 0);
    espeak_Synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &feed);
}

} // namespace tarvelo
