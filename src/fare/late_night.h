// late_night.h: the late-night fare of the fare tables, twice the fare, with the free marker left alone.
#pragma once

namespace tarvelo {

// Twice the fare, except the marker -1 (free), which stays -1; taken and given as a whole
// number of yen, so that a double past 16 bits is never wrapped.
constexpr int LateNightYen(int fare)
{
    return fare == -1 ? fare : 2 * fare;
}

} // namespace tarvelo
