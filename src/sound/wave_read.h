// wave_read.h: a wave file read whole as mono 16-bit, by the audio engine that plays the sounds.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelo {

// Mono 16-bit speech.
struct SpeechWave {
    int rate = 0;
    std::vector<int16_t> samples;
};

// A wave file's sound as mono 16-bit at its own rate; nullopt when it cannot be read.
std::optional<SpeechWave> ReadSpeechWave(const QString& path);

} // namespace tarvelo
