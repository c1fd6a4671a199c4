// wave_read.cpp: SDL reads and converts wave files, inside the audio engine.
#include "sound/wave_read.h"

#include <QFile>
#include <SDL.h>

#include <algorithm>

namespace tarvelo {

// Loads a wave file through SDL, converts it in place to mono 16-bit and copies the result into a
// SpeechWave. SDL's own buffer is freed on each path once loading has succeeded.
std::optional<SpeechWave> ReadSpeechWave(const QString& path)
{
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &data, &bytes))
        return std::nullopt;
    SDL_AudioCVT cvt{};
    // Source and target rate are the same, so only the sample format and the channel count change.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, spec.freq) < 0) {
        SDL_FreeWAV(data);
        return std::nullopt;
    }
    // Conversion works in place and may grow the data on the way, so the buffer is len_mult times
    // the input.
    std::vector<Uint8> buffer(size_t(bytes) * size_t(std::max(1, cvt.len_mult)));
    std::copy(data, data + bytes, buffer.begin());
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return std::nullopt;
    // 4000 bytes of 16-bit stereo become 2000 bytes of mono, so 1000 samples.
    const size_t count = size_t(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(int16_t);
    SpeechWave wave;
    wave.rate = spec.freq;
    wave.samples.resize(count);
    std::copy_n(reinterpret_cast<const int16_t*>(buffer.data()), count, wave.samples.begin());
    return wave;
}

} // namespace tarvelo
