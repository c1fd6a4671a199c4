// mixer_feed.cpp: a looping silent chunk whose channel effect writes the pulled stream over it.
#include "sound/mixer_feed.h"

#include "sound/mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>

namespace tarvelo {
namespace {

struct Feed {
    MixerPull pull;
    int channel = 0;
    int outputChannels = 0;
    bool ended = false;
};

// Never destroyed: the audio thread may still be mixing while the program's statics go.
// A channel's entry is only changed while the channel is halted, so the audio thread never
// sees it change under it.
std::array<Feed, kMixerChannelCount>& feeds()
{
    static auto* const all = new std::array<Feed, kMixerChannelCount>;
    return *all;
}

// The chunk only keeps the channel running; the effect overwrites its silence.
Mix_Chunk* silentChunk()
{
    static Uint8 silence[4096] = {};
    static Mix_Chunk* const chunk = Mix_QuickLoad_RAW(silence, sizeof silence);
    return chunk;
}

// Runs on SDL's audio thread, with the mixer locked.
void effect(int, void* stream, int bytes, void* data)
{
    Feed& feed = *static_cast<Feed*>(data);
    auto* out = static_cast<int16_t*>(stream);
    const int frames = bytes / int(sizeof(int16_t)) / feed.outputChannels;
    const int written = feed.ended ? 0 : std::clamp(feed.pull(out, frames), 0, frames);
    std::fill(out + written * feed.outputChannels, out + bytes / int(sizeof(int16_t)), int16_t(0));
    if (written < frames && !feed.ended) {
        feed.ended = true;
        // Halting from inside the mix would pull the effect list from under the mixer; an
        // expiry stops the channel at the start of the next buffer instead.
        Mix_ExpireChannel(feed.channel, 1);
    }
}

} // namespace

bool MixerFeed(int channel, MixerPull pull)
{
    if (!MixerOpen() || channel < 0 || channel >= kMixerChannelCount || !pull)
        return false;
    MixerHalt(channel);
    Mix_Chunk* chunk = silentChunk();
    if (!chunk)
        return false;
    Feed& feed = feeds()[size_t(channel)];
    feed = {std::move(pull), channel, MixerChannels(), false};
    // The effect goes on before the chunk starts, so the very first buffer carries the stream.
    if (Mix_RegisterEffect(channel, effect, nullptr, &feed) == 0 || Mix_PlayChannel(channel, chunk, -1) < 0) {
        MixerHalt(channel);
        return false;
    }
    return true;
}

void MixerHalt(int channel)
{
    if (channel < 0 || channel >= kMixerChannelCount)
        return;
    // A closed device took its channels with it, and SDL_mixer must not be asked about them.
    if (MixerRate() != 0) {
        Mix_HaltChannel(channel);
        // An idle channel keeps its effects; a feed that never started must not linger on it.
        Mix_UnregisterAllEffects(channel);
    }
    feeds()[size_t(channel)].pull = nullptr;
}

bool MixerPlaying(int channel)
{
    return MixerRate() != 0 && channel >= 0 && channel < kMixerChannelCount && Mix_Playing(channel) != 0;
}

} // namespace tarvelo
