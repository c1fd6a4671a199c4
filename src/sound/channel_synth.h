// channel_synth.h: the synthesizers of the sound channels, which share the soundfont.
#pragma once

#include <stop_token>

typedef struct _fluid_synth_t fluid_synth_t;

namespace tarvelo {

struct MidiSong;

// The synthesizer of sound channel `channel` (0..3), at `rate`, made on first use and kept
// for the run. Waits while the soundfont is loading; nullptr when there is none, or when
// `stop` is asked first. Never on the interface thread: making one takes a millisecond or two.
// Once handed out, a channel's synthesizer is used by that channel's one sound at a time.
fluid_synth_t* SndChannelSynth(int channel, int rate, std::stop_token stop);

// Reads the samples of every preset the song will select (its program changes, bank selects and
// system exclusive messages played ahead on a silent synthesizer), so that none is read on the
// audio thread while it plays. Waits while the soundfont is loading; returns early when `stop`
// is asked. Not on the interface thread either: a preset takes a few milliseconds to read.
void SndPinSongPresets(const MidiSong& song, std::stop_token stop);

// Whether the preset's samples are in memory for the run.
bool SndPresetPinned(int bank, int program);

} // namespace tarvelo
