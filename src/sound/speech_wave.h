// speech_wave.h: synthesized speech held in memory, read from wave files, or passed on as it is made.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tarvelo {

// Mono 16-bit speech.
struct SpeechWave {
    int rate = 0;
    std::vector<int16_t> samples;
};

// Where speech made for a file goes, piece by piece: `count` mono 16-bit samples at `rate`.
// False refuses them and ends the synthesis.
using SpeechSink = std::function<bool(int rate, const int16_t* samples, int count)>;

// A wave file's sound as mono 16-bit at its own rate; nullopt when it cannot be read.
std::optional<SpeechWave> ReadSpeechWave(const QString& path);

// Drops the quiet start of the speech (samples no louder than `level`), keeping at most
// `keepMs` of it before the first sound.
void TrimLeadingSilence(SpeechWave& wave, int keepMs, int level = 64);

} // namespace tarvelo
