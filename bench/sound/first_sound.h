// first_sound.h: the time from starting a sound to its first audible sample leaving the mixer, heard
// through the output tap, for the sound player's benchmarks.
#pragma once

#include "sound/mixer.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace tarvelo::bench {

// Louder than this is heard.
inline constexpr int kAudible = 1000;

// Starts the sound with `start`, then waits for its first audible sample at the tap; the time
// from the start to that sample, or a negative time when none came `within` that time.
inline double TimeToFirstSound(const std::function<void()>& start,
                               std::chrono::milliseconds within = std::chrono::seconds(1))
{
    using Clock = std::chrono::steady_clock;
    std::atomic<bool> armed{true};
    std::atomic<Clock::rep> heardAt{0};
    const int tap = MixerAddTap([&](const int16_t* samples, int count) {
        if (!armed)
            return;
        for (int i = 0; i < count; ++i) {
            if (std::abs(int(samples[i])) > kAudible) {
                heardAt = Clock::now().time_since_epoch().count();
                armed = false;
                return;
            }
        }
    });
    const Clock::time_point begun = Clock::now();
    start();
    while (armed && Clock::now() - begun < within)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    const bool heard = !armed;
    armed = false;
    MixerRemoveTap(tap);
    if (!heard)
        return -1;
    return std::chrono::duration<double>(Clock::time_point(Clock::duration(heardAt.load())) - begun).count();
}

} // namespace tarvelo::bench
