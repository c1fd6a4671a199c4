// snd_api.h: mdlSndAPI, the sound player: every sound of the program plays through SndPlay
// on one of the four named channels "S1".."S4".
#pragma once

#include "sound/source.h"

#include <QString>

#include <cstdint>

namespace tarvelo {

// Plays the sound file at `path` (wave, MP3 or MIDI, told by its ending; MIDI bare or in a
// RIFF "RMID" file) on `channel`, replacing whatever that channel held. A non-zero `wait`
// plays it to its end before returning, in a UiWait, and then pauses `pause` milliseconds (an
// interrupted wait, UiWaitState::interrupt, closes the channel and returns at once);
// otherwise it returns at once, whatever the file's length, and the sound streams on in the
// background. An empty path or a missing file does nothing at all; every other failure is
// silent and leaves the channel closed. A MIDI sound played before the soundfont has loaded
// starts once it has (see SndPrepare).
void SndPlay(const QString& path, const QString& channel, int16_t wait, int16_t pause);

// Closes the four channels, stopping their sounds.
void SndCloseAll();

// Whether the channel holds an opened sound (playing or finished), as SndPlay left it.
bool SndIsOpen(const QString& channel);

// How far the channel's sound has come: what is decoded ahead of the mixer stays within
// about a second. Zero for a closed channel.
SndProgress SndChannelProgress(const QString& channel);

// Readies the player for the sound file at `path` before it is first played: for a MIDI file,
// the soundfont starts loading in the background (once for the run), so that the first play
// does not wait for it. Other files need nothing. See SndWatchOptions for the sound options.
void SndPrepare(const QString& path);

} // namespace tarvelo
