// soundfont.h: the General MIDI soundfont, loaded once for the run off the interface thread.
#pragma once

namespace tarvelo {

enum class SndFontState { Unasked, Loading, Ready, Missing };

// Starts loading the soundfont on a thread of its own, unless that has begun already: its
// presets and the samples of the piano and the standard drum kit, what every song starts
// with (some 30 MB of the Debian soundfont's 140); the others' samples as songs need them.
// A run that never asks never pays for it.
void SndLoadSoundFont();

SndFontState SndSoundFontState();

} // namespace tarvelo
