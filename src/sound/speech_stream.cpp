// speech_stream.cpp: the speech channel is fed from the queue, silence whenever it runs dry.
#include "sound/speech_stream.h"

#include "sound/mixer.h"
#include "sound/mixer_feed.h"

#include <algorithm>
#include <vector>

namespace tarvelo {

// Never destroyed: a synthesizer still finishing while the program exits may push to it.
SpeechStream& SpeechStream::instance()
{
    static SpeechStream* stream = new SpeechStream;
    return *stream;
}

uint64_t SpeechStream::begin(int rate)
{
    halt();
    if (!MixerOpen())
        return 0;
    {
        const std::lock_guard guard(lock_);
        resampler_.emplace(rate, MixerRate());
    }
    // The stream never ends by itself: between takes it plays silence.
    if (!MixerFeed(kSpeechChannel, [this](int16_t* out, int frames) { return fill(out, frames); }))
        return 0;
    fed_ = true;
    return take_.load();
}

bool SpeechStream::push(uint64_t take, const int16_t* samples, int count)
{
    std::vector<int16_t> out;
    const std::lock_guard guard(lock_);
    if (take == 0 || take != take_.load() || !resampler_)
        return false;
    resampler_->run(samples, count, out);
    queue_.insert(queue_.end(), out.begin(), out.end());
    return true;
}

void SpeechStream::halt()
{
    {
        const std::lock_guard guard(lock_);
        ++take_;
        queue_.clear();
        resampler_.reset();
    }
    // Only a channel that was fed is halted: a stop before any speech leaves the mixer unasked.
    if (fed_.exchange(false))
        MixerHalt(kSpeechChannel);
}

bool SpeechStream::playing(uint64_t take) const
{
    const std::lock_guard guard(lock_);
    return take == take_.load() && !queue_.empty();
}

void SpeechStream::setVolume(int percent)
{
    volume_ = std::clamp(percent, 0, 100);
}

// Runs on SDL's audio thread: mono speech goes to every output channel.
int SpeechStream::fill(int16_t* out, int frames)
{
    const int channels = std::max(1, MixerChannels());
    const int volume = volume_.load();
    const std::lock_guard guard(lock_);
    for (int f = 0; f < frames; ++f) {
        int16_t sample = 0;
        if (!queue_.empty()) {
            sample = int16_t(queue_.front() * volume / 100);
            queue_.pop_front();
        }
        std::fill_n(out + f * channels, channels, sample);
    }
    return frames;
}

} // namespace tarvelo
