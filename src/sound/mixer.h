// mixer.h: the one audio output of the program, shared by the sound channels and by speech.
//
// Channels 0..3 carry the sound channels S1..S4, channel kSpeechChannel carries speech. The
// device is opened by the first sound, always in the same fixed format (SDL converts for the
// hardware), so chunks and streams can be prepared at MixerRate() with MixerChannels()
// interleaved 16-bit samples in the machine's byte order. A short while after the last
// channel has stopped, with no tap installed, the device closes by itself (on the
// user-interface thread's event loop), and the next sound opens it again. Everything here is called from the user-interface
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
// respected), or reopens the device closed while idle. Returns true once open; calls while it
// is open cost nothing. When no device can be opened it returns false, silently, and so do
// later calls, at no cost: the program runs without sound.
bool MixerOpen();

// Halts every channel and closes the device and SDL's audio; MixerOpen may open them again.
void MixerClose();

// The opened format: samples per second and interleaved output channels (2, stereo).
// Both are 0 while the mixer is closed.
int MixerRate();
int MixerChannels();

// A tap on the mixed output, as it leaves the mixer for the device; while one is installed, an
// open device stays open, so that a listener hears silence as silence. The callback runs on
// SDL's audio thread with `count` interleaved samples (frames times MixerChannels()); it must
// be quick and must not call back into the mixer.
// Returns an id for MixerRemoveTap; once MixerRemoveTap returns, the callback no longer runs.
using MixerTap = std::function<void(const int16_t* samples, int count)>;
int MixerAddTap(MixerTap tap);
void MixerRemoveTap(int id);

} // namespace tarvelo
