// option_watch.h: readies the player for the sounds the options name, as soon as they are set.
#pragma once

namespace tarvelo {

class OptionStore;

// Prepares every sound named now in txtSelectSound(0)..(10) and every one set there later
// (SndPrepare), so that a MIDI sound's soundfont is loaded in the background before its first
// play, and a run with no MIDI sound never loads it. Call once at start-up, with the store of the run.
void SndWatchOptions(OptionStore& options);

} // namespace tarvelo
