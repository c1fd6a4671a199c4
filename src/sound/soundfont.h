// soundfont.h: the General MIDI soundfont, loaded once for the run off the interface thread.
#pragma once

namespace tarvelo {

enum class SndFontState { Unasked, Loading, Ready, Missing };

// Starts loading the soundfont on a thread of its own, unless that has begun already.
// A run that never asks never pays for it (the Debian soundfont takes about 140 MB).
void SndLoadSoundFont();

SndFontState SndSoundFontState();

} // namespace tarvelo
