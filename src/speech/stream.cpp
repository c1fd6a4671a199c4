// stream.cpp: the speech channel is fed from the queue, silence whenever it runs dry
// before the take's synthesis has finished.
#include "speech/stream.h"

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
        aheadFrames_ = size_t(MixerRate()) * kAheadMs / 1000;
    }
    // Between sentences the channel plays silence; it ends once the take is finished and played out.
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

bool SpeechStream::wantsMoreLocked(uint64_t take) const
{
    return take != 0 && take == take_.load() && resampler_ && queue_.size() < aheadFrames_;
}

bool SpeechStream::wantsMore(uint64_t take) const
{
    const std::lock_guard guard(lock_);
    return wantsMoreLocked(take);
}

bool SpeechStream::waitForRoom(uint64_t take)
{
    std::unique_lock guard(lock_);
    room_.wait(guard, [&] { return take != take_.load() || wantsMoreLocked(take); });
    return wantsMoreLocked(take);
}

void SpeechStream::finish(uint64_t take)
{
    const std::lock_guard guard(lock_);
    if (take != 0 && take == take_.load())
        finished_ = true;
}

void SpeechStream::halt()
{
    {
        const std::lock_guard guard(lock_);
        ++take_;
        queue_.clear();
        resampler_.reset();
        finished_ = false;
    }
    room_.notify_all();
    // Only a channel that was fed is halted: a stop before any speech leaves the mixer unasked.
    if (fed_.exchange(false))
        MixerHalt(kSpeechChannel);
}

bool SpeechStream::playing(uint64_t take) const
{
    const std::lock_guard guard(lock_);
    return take == take_.load() && !queue_.empty();
}

int64_t SpeechStream::queued(uint64_t take) const
{
    const std::lock_guard guard(lock_);
    return take == take_.load() ? int64_t(queue_.size()) : 0;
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
    bool room = false;
    int written = frames;
    {
        const std::lock_guard guard(lock_);
        const int available = int(std::min(queue_.size(), size_t(frames)));
        for (int f = 0; f < available; ++f) {
            std::fill_n(out + f * channels, channels, int16_t(queue_.front() * volume / 100));
            queue_.pop_front();
        }
        if (finished_)
            written = available;
        else
            std::fill(out + available * channels, out + frames * channels, int16_t(0));
        room = queue_.size() < aheadFrames_;
    }
    if (room)
        room_.notify_all();
    return written;
}

} // namespace tarvelo
