// channel_synth.h: the synthesizers of the sound channels, which share the soundfont.
#pragma once

#include <mutex>
#include <stop_token>

typedef struct _fluid_synth_t fluid_synth_t;

namespace tarvelo {

struct MidiSong;

// The synthesizer of sound channel `channel` (0..3), at `rate`, made on first use and kept
// for the run. Waits while the soundfont is loading; nullptr when there is none, or when
// `stop` is asked first. Never on the interface thread: making one takes a millisecond or two.
// Once handed out, a channel's synthesizer is used by that channel's one sound at a time; its
// channels have no presets until its first reset, which the sound makes on the audio thread.
fluid_synth_t* SndChannelSynth(int channel, int rate, std::stop_token stop);

// The channel's synthesizer if it has been made already, else nullptr; never waits.
fluid_synth_t* SndChannelSynthMade(int channel);

// Reads the samples of every preset the song will select (its program changes, bank selects and
// system exclusive messages played ahead on a synthesizer of sampleless stand-ins), so that none is read on the
// audio thread while it plays. Waits while the soundfont is loading; returns early when `stop`
// is asked. Not on the interface thread either: a preset takes a few milliseconds to read.
void SndPinSongPresets(const MidiSong& song, std::stop_token stop);

// Whether every preset the song will select is in memory already, so that it may start at once;
// false as well when finding out would wait for another thread. Quick: for the interface thread.
bool SndSongPresetsPinned(const MidiSong& song);

// Selecting a preset of the shared soundfont (a program change, a reset, some system exclusive
// messages) changes its counts of who uses each sample, which one synthesizer at a time may do:
// the lock for that, if no one else holds it now. The audio thread never waits for it (another
// thread may hold it while it reads a preset's samples): it puts the selection off instead.
std::unique_lock<std::mutex> SndTrySelecting();

// Whether the preset's samples are in memory for the run.
bool SndPresetPinned(int bank, int program);

} // namespace tarvelo
