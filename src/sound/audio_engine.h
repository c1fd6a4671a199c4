// audio_engine.h: the audio engine, a module of the program's own that holds everything built on
// SDL2, SDL2_mixer, FluidSynth, libsndfile and libmpg123, and the table through which the player reaches it.
//
// Those libraries and the fifty more they pull in take about as long to map as Qt itself, and a run
// that plays no sound needs none of them. So they are not linked into the programs: the functions
// of mixer.h, mixer_feed.h, soundfont.h, SndOpenSource and ReadSpeechWave are thin calls
// into the module, which is loaded (QLibrary) by the first of them that needs it, and for a MIDI
// sound in the options on the soundfont's own loading thread. The module carries the real
// definitions under the same names, hidden inside it.
#pragma once

#include "sound/channel_sound.h"
#include "sound/mixer.h"
#include "sound/mixer_feed.h"
#include "sound/soundfont.h"
#include "sound/wave_read.h"

namespace tarvelo {

struct AudioEngine {
    decltype(&MixerOpen) mixerOpen;
    decltype(&MixerClose) mixerClose;
    decltype(&MixerRate) mixerRate;
    decltype(&MixerChannels) mixerChannels;
    decltype(&MixerAddTap) mixerAddTap;
    decltype(&MixerRemoveTap) mixerRemoveTap;
    decltype(&MixerFeed) mixerFeed;
    decltype(&MixerHalt) mixerHalt;
    decltype(&MixerPlaying) mixerPlaying;
    decltype(&SndOpenSource) sndOpenSource;
    decltype(&SndLoadSoundFont) sndLoadSoundFont;
    decltype(&SndSoundFontState) sndSoundFontState;
    decltype(&ReadSpeechWave) readSpeechWave;
};

// The one function the module exports, which hands out its table.
inline constexpr char kAudioEngineEntry[] = "tarvelo_audio_engine";
using AudioEngineEntry = const AudioEngine* (*)();

} // namespace tarvelo
