// snd_api.h: mdlSndAPI, the sound player: every sound of the program plays through SndPlay
// on one of the four named channels "S1".."S4".
#pragma once

#include <QString>

#include <cstdint>

namespace tarvelo {

// Plays the sound file at `path` (wave, MP3 or MIDI, told by its ending) on `channel`,
// replacing whatever that channel held. A non-zero `wait` plays it to its end before
// returning and then pauses `pause` milliseconds; otherwise it returns at once and the sound
// plays on. An empty path or a missing file does nothing at all; every other failure is
// silent and leaves the channel closed.
void SndPlay(const QString& path, const QString& channel, int16_t wait, int16_t pause);

// Closes the four channels, stopping their sounds.
void SndCloseAll();

// Whether the channel holds an opened sound (playing or finished), as SndPlay left it.
bool SndIsOpen(const QString& channel);

} // namespace tarvelo
