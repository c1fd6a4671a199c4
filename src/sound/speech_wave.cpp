// speech_wave.cpp: writing speech as a plain RIFF header and the samples, trimming and joining it.
#include "sound/speech_wave.h"

#include <QSaveFile>

#include <algorithm>
#include <cstdlib>

namespace tarvelo {

// Builds a whole wave file in memory and writes it in one go, and edits samples in place. Trimming
// and joining change only the SpeechWave passed in; joining needs equal rates, as nothing here
// resamples. Numbers go out byte by byte, lowest first, whatever the machine's own order.
bool WriteSpeechWave(const QString& path, const SpeechWave& wave)
{
    QByteArray out;
    const auto put = [&out](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    };
    const quint32 dataBytes = quint32(wave.samples.size() * sizeof(int16_t));
    out += "RIFF";
    // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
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
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}

void TrimLeadingSilence(SpeechWave& wave, int keepMs, int level)
{
    const auto first = std::find_if(wave.samples.begin(), wave.samples.end(), [level](int16_t s) { return std::abs(int(s)) > level; });
    const auto keep = std::ptrdiff_t(size_t(wave.rate) * size_t(std::max(0, keepMs)) / 1000);
    // At 48000 Hz, keepMs 20 gives 960 samples: a first sound at 5000 drops 4040, one at 300 drops
    // none.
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
