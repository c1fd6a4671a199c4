// stop_advance.h: one step of the current stop along the loaded route, and the sound that goes with it.
#pragma once

#include "fare/data_io.h"

namespace tarvelo {

// Moves StopIndex one stop back (direction 0) or forward (1). At the first stop going back,
// or the last going forward, nothing changes and the result is false.
bool StepStopIndex(DataIo& io, int direction);

// The sound a step plays, as the element of txtSelectSound: 7 when one sound is played
// always; otherwise 8, 9 or 10 for the value 1, 2 or 3 in data column `column` of the row
// reached, and -1 (no sound) for any other value.
int StepSoundIndex(bool always, int column, const FareRow& reached);

} // namespace tarvelo
