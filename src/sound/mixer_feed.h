// mixer_feed.h: plays a stream on a mixer channel, its samples pulled as the mixer needs them.
#pragma once

#include <cstdint>
#include <functional>

namespace tarvelo {

// Fills `out` with `frames` frames of interleaved samples in the mixer's format (MixerRate(),
// MixerChannels(), 16-bit) and returns how many frames it wrote; fewer than asked ends the
// stream, and the rest of that buffer is silence. Runs on SDL's audio thread, one call at a
// time: it must be quick and must not block or call back into the mixer.
using MixerPull = std::function<int(int16_t* out, int frames)>;

// Starts `channel` playing what `pull` gives, in place of whatever it played. The channel stays
// playing (MixerPlaying) until the stream ends or it is halted. False, with nothing playing, when
// the mixer is closed or refuses the channel. User-interface thread.
bool MixerFeed(int channel, MixerPull pull);

// Halts the channel and lets go of its pull; once it returns, the pull is never called again.
void MixerHalt(int channel);

// Whether the channel is playing: fed and neither ended nor halted. False while the mixer is closed.
bool MixerPlaying(int channel);

} // namespace tarvelo
