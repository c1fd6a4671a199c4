// channel_synth.h: the synthesizers of the sound channels, which share the soundfont.
#pragma once

#include <stop_token>

typedef struct _fluid_synth_t fluid_synth_t;

namespace tarvelo {

// The synthesizer of sound channel `channel` (0..3), at `rate`, made on first use and kept
// for the run. Waits while the soundfont is loading; nullptr when there is none, or when
// `stop` is asked first. Never on the interface thread: making one takes a millisecond or two.
// Once handed out, a channel's synthesizer is used by that channel's one sound at a time.
fluid_synth_t* SndChannelSynth(int channel, int rate, std::stop_token stop);

// The channel's synthesizer if it has been made already, else nullptr; never waits.
fluid_synth_t* SndChannelSynthMade(int channel);

} // namespace tarvelo
