// speech_stream.cpp: a silent looping chunk on the speech channel whose effect fills it from the queue.
#include "sound/speech_stream.h"

#include "sound/mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace tarvelo {
namespace {

// The chunk only keeps the channel running; its silence is overwritten by the effect.
Mix_Chunk* silentChunk()
{
    static Uint8 silence[4096] = {};
    static Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence, sizeof silence);
    return chunk;
}

} // namespace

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
    if (!attached_) {
        Mix_Chunk* chunk = silentChunk();
        if (!chunk || Mix_PlayChannel(kSpeechChannel, chunk, -1) < 0)
            return 0;
        if (Mix_RegisterEffect(kSpeechChannel, effect, done, this) == 0) {
            Mix_HaltChannel(kSpeechChannel);
            return 0;
        }
        attached_ = true;
    }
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
    if (attached_)
        Mix_HaltChannel(kSpeechChannel);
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
void SpeechStream::effect(int, void* stream, int bytes, void* self)
{
    auto& s = *static_cast<SpeechStream*>(self);
    auto* out = static_cast<int16_t*>(stream);
    const int channels = std::max(1, MixerChannels());
    const int frames = bytes / int(sizeof(int16_t)) / channels;
    const int volume = s.volume_.load();
    const std::lock_guard guard(s.lock_);
    for (int f = 0; f < frames; ++f) {
        int16_t sample = 0;
        if (!s.queue_.empty()) {
            sample = int16_t(s.queue_.front() * volume / 100);
            s.queue_.pop_front();
        }
        std::fill_n(out + f * channels, channels, sample);
    }
}

// The channel was halted (by a stop or by the mixer closing): the next take starts it again.
void SpeechStream::done(int, void* self)
{
    static_cast<SpeechStream*>(self)->attached_ = false;
}

} // namespace tarvelo
