// mixer.h: the one audio output of the program, shared by the sound channels and by speech.
//
// Channels 0..3 carry the sound channels S1..S4, channel kSpeechChannel carries speech. The
// device is opened once for the whole run in a fixed format (SDL converts for the hardware),
// so chunks and streams can be prepared at MixerRate() with MixerChannels() interleaved
// 16-bit samples in the machine's byte order. Everything here is called from the user-interface
// thread unless noted; the mixing itself runs on SDL's audio thread. The mixer owns SDL_mixer's
// post-mix hook (use the taps below); it does not use Mix_ChannelFinished.
#pragma once

#include <cstdint>
#include <functional>

namespace tarvelo {

inline constexpr int kSoundChannels = 4;     // S1..S4 on mixer channels 0..3
inline constexpr int kSpeechChannel = 4;     // reserved for speech
inline constexpr int kMixerChannelCount = 5; // allocated and reserved, so no one else takes them

// Opens the audio device and the mixer (SDL's audio subsystem only; SDL_AUDIODRIVER is
// respected). Returns true once open; later calls return the same answer at no cost. When
// no device can be opened it returns false, silently, and the program runs without sound.
bool MixerOpen();

// Halts every channel and closes the device; MixerOpen may open it again.
void MixerClose();

// The opened format: samples per second and interleaved output channels (2, stereo).
// Both are 0 while the mixer is closed.
int MixerRate();
int MixerChannels();

// A tap on the mixed output, as it leaves the mixer for the device.
// The callback runs on SDL's audio thread with `count` interleaved samples (frames times
// MixerChannels()); it must be quick and must not call back into the mixer.
// Returns an id for MixerRemoveTap; once MixerRemoveTap returns, the callback no longer runs.
using MixerTap = std::function<void(const int16_t* samples, int count)>;
int MixerAddTap(MixerTap tap);
void MixerRemoveTap(int id);

} // namespace tarvelo
