// wave_fixture.h: mono 16-bit wave files made on the spot, for the sound tests and benches.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <vector>

namespace tarvelo {

// A 440 Hz sine tone of ms milliseconds.
inline std::vector<int16_t> SineTone(int rate, int ms, int amplitude)
{
    std::vector<int16_t> samples(size_t(rate) * size_t(ms) / 1000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(amplitude * std::sin(2 * M_PI * 440 * double(i) / rate));
    return samples;
}

// The samples as a RIFF/WAVE file, PCM, one channel.
inline QByteArray WaveBytes(const std::vector<int16_t>& samples, int rate)
{
    const auto le = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
        return out;
    };
    // Written in place: the benchmark's files last minutes.
    QByteArray data(qsizetype(samples.size() * 2), Qt::Uninitialized);
    for (size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], data.data() + 2 * i);
    const QByteArray format = le(1, 2) + le(1, 2) + le(quint32(rate), 4) + le(quint32(rate) * 2, 4) + le(2, 2) + le(16, 2);
    return "RIFF" + le(quint32(36 + data.size()), 4) + "WAVEfmt " + le(16, 4) + format + "data"
        + le(quint32(data.size()), 4) + data;
}

inline bool WriteWave(const QString& path, const std::vector<int16_t>& samples, int rate)
{
    QFile out(path);
    const QByteArray bytes = WaveBytes(samples, rate);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace tarvelo
