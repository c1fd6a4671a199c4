// speech_wave.h: synthesized speech held in memory, read from and written to wave files.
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

// Writes a PCM wave file whole or not at all; false on failure.
bool WriteSpeechWave(const QString& path, const SpeechWave& wave);

// Drops the quiet start of the speech (samples no louder than `level`), keeping at most
// `keepMs` of it before the first sound.
void TrimLeadingSilence(SpeechWave& wave, int keepMs, int level = 64);

// Appends `more` to `wave` (taking its rate when `wave` is still empty), with `gapMs` of
// silence between; false when the rates differ.
bool AppendSpeechWave(SpeechWave& wave, const SpeechWave& more, int gapMs = 0);

} // namespace tarvelo
