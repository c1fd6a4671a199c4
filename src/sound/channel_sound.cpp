// channel_sound.cpp: feeds a sound's stream to its mixer channel and watches that the mixer takes it.
#include "sound/channel_sound.h"

#include "sound/mixer.h"
#include "sound/mixer_feed.h"

#include <chrono>

namespace tarvelo {
namespace {

int64_t nowMs()
{
    // The steady clock never jumps when the system time is set, so stalled() measures real
    // waiting.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

SndSound::SndSound(std::unique_ptr<SndSource> source, int channel) : source_(std::move(source)), channel_(channel)
{
}

SndSound::~SndSound()
{
    MixerHalt(channel_);
}

bool SndSound::play()
{
    // Set before feeding starts: with the initial 0 still in place, stalled() could report a stall
    // before the first pull.
    lastPull_ = nowMs();
    return MixerFeed(channel_, [this](int16_t* out, int frames) {
        // The pull itself counts, whatever the source delivers, so a slow source isn't taken for a
        // stalled device.
        lastPull_ = nowMs();
        return source_->pull(out, frames);
    });
}

bool SndSound::stalled(int ms) const
{
    return nowMs() - lastPull_.load() >= ms;
}

std::unique_ptr<SndSound> SndOpen(const QString& path, SndKind kind, int channel)
{
    if (MixerRate() == 0)
        return nullptr;
    std::unique_ptr<SndSource> source = SndOpenSource(path, kind, channel);
    return source ? std::make_unique<SndSound>(std::move(source), channel) : nullptr;
}

} // namespace tarvelo
