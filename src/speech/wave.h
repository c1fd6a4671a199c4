// wave.h: synthesized speech held in memory, read from wave files, trimmed, or passed on as it is made.
#pragma once

#include "sound/wave_read.h"

#include <cstdint>
#include <functional>

namespace tarvelo {

// Where speech made for a file goes, piece by piece: `count` mono 16-bit samples at `rate`.
// False refuses them and ends the synthesis.
using SpeechSink = std::function<bool(int rate, const int16_t* samples, int count)>;

// Drops the quiet start of the speech (samples no louder than `level`), keeping at most
// `keepMs` of it before the first sound.
void TrimLeadingSilence(SpeechWave& wave, int keepMs, int level = 64);

// Likewise the quiet end, keeping at most `keepMs` of it after the last sound; returns the
// milliseconds of it kept.
int TrimTrailingSilence(SpeechWave& wave, int keepMs, int level = 64);

} // namespace tarvelo
