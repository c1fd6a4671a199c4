// snd_wait.h: the blocking waits of the sound player, which still let the windows repaint.
#pragma once

#include <functional>

namespace tarvelo {

// Returns after `ms` milliseconds, or sooner once `done` (checked every few milliseconds)
// says so. Meanwhile the user-interface thread takes no user input, as if it were blocked,
// but paints, timers and other queued work still run; input waits until the return.
void SndWait(int ms, const std::function<bool()>& done = {});

} // namespace tarvelo
