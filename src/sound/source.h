// source.h: what the player streams on a channel: samples in the mixer's format, on demand.
#pragma once

#include <cstdint>

namespace tarvelo {

// How far a sound has come, in frames at the mixer's rate: samples made ready (decoded or
// synthesized) and samples the mixer has taken. Their difference is what is held ahead.
struct SndProgress {
    int64_t ready = 0;
    int64_t played = 0;
};

class SndSource {
public:
    virtual ~SndSource() = default;

    // Fills up to `frames` interleaved stereo frames at the mixer's rate; fewer ends the sound.
    // A source not ready yet (a song waiting for its soundfont) fills silence and goes on.
    // Runs on SDL's audio thread: quick, never blocking.
    virtual int pull(int16_t* out, int frames) = 0;

    virtual SndProgress progress() const = 0;
};

} // namespace tarvelo
