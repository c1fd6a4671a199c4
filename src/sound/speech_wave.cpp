// speech_wave.cpp: SDL reads and converts wave files; writing is a plain RIFF header and the samples.
#include "sound/speech_wave.h"

#include <QFile>
#include <QSaveFile>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace tarvelo {

std::optional<SpeechWave> ReadSpeechWave(const QString& path)
{
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &data, &bytes))
        return std::nullopt;
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, spec.freq) < 0) {
        SDL_FreeWAV(data);
        return std::nullopt;
    }
    std::vector<Uint8> buffer(size_t(bytes) * size_t(std::max(1, cvt.len_mult)));
    std::copy(data, data + bytes, buffer.begin());
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return std::nullopt;
    const size_t count = size_t(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(int16_t);
    SpeechWave wave;
    wave.rate = spec.freq;
    wave.samples.resize(count);
    std::copy_n(reinterpret_cast<const int16_t*>(buffer.data()), count, wave.samples.begin());
    return wave;
}

bool WriteSpeechWave(const QString& path, const SpeechWave& wave)
{
    QByteArray out;
    const auto put = [&out](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    };
    const quint32 dataBytes = quint32(wave.samples.size() * sizeof(int16_t));
    out += "RIFF";
    put(36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(quint32(wave.rate), 4);
    put(quint32(wave.rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(dataBytes, 4);
    for (int16_t s : wave.samples)
        put(quint16(s), 2);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}

void TrimLeadingSilence(SpeechWave& wave, int keepMs, int level)
{
    const auto first = std::find_if(wave.samples.begin(), wave.samples.end(), [level](int16_t s) { return std::abs(int(s)) > level; });
    const auto keep = std::ptrdiff_t(size_t(wave.rate) * size_t(std::max(0, keepMs)) / 1000);
    wave.samples.erase(wave.samples.begin(), first - std::min(keep, first - wave.samples.begin()));
}

bool AppendSpeechWave(SpeechWave& wave, const SpeechWave& more, int gapMs)
{
    if (wave.samples.empty() && wave.rate == 0)
        wave.rate = more.rate;
    if (more.rate != wave.rate)
        return false;
    if (!wave.samples.empty())
        wave.samples.insert(wave.samples.end(), size_t(wave.rate) * size_t(gapMs) / 1000, int16_t(0));
    wave.samples.insert(wave.samples.end(), more.samples.begin(), more.samples.end());
    return true;
}

} // namespace tarvelo
