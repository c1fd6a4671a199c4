// stop_advance.cpp: stepping the current stop, silent at both ends, and choosing its sound.
#include "fare/stop_advance.h"

namespace tarvelo {

bool StepStopIndex(DataIo& io, int direction)
{
    if (direction == 0) {
        if (io.StopIndex <= 0)
            return false;
        --io.StopIndex;
        return true;
    }
    if (io.StopIndex >= io.RowCount - 1)
        return false;
    ++io.StopIndex;
    return true;
}

int StepSoundIndex(bool always, int column, const FareRow& reached)
{
    if (always)
        return 7;
    const int value = reached.Values[column];
    return value >= 1 && value <= 3 ? 7 + value : -1;
}

} // namespace tarvelo
