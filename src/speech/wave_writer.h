// wave_writer.h: speech written to a wave file as it is made, put in place whole or not at all.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <cstdint>

namespace tarvelo {

// The most sample bytes a wave file can hold: its RIFF size, 36 bytes more, is a 32-bit field,
// and the samples are whole 16-bit ones.
inline constexpr uint64_t kMaxWaveDataBytes = (0xFFFFFFFFull - 36) / 2 * 2;

// The 44-byte header of a PCM mono 16-bit wave file holding `dataBytes` of samples at `rate`.
QByteArray WaveHeader(int rate, uint32_t dataBytes);

class SpeechWaveWriter {
public:
    enum class Failure {
        None,
        Write,   // the file cannot be written
        TooLong, // the speech would need more than maxDataBytes
        Rate,    // samples at another rate than the first
    };

    // Nothing is written under `path` before commit().
    explicit SpeechWaveWriter(const QString& path, uint64_t maxDataBytes = kMaxWaveDataBytes);

    // Opens the temporary file beside the final name; false when it cannot be made.
    bool open();

    // Appends samples at `rate`, the first call setting the file's rate; false, with nothing
    // more written from then on, on a failure.
    bool append(int rate, const int16_t* samples, int count);

    // Appends `ms` of silence; nothing before the first samples.
    bool appendSilence(int ms);

    // Writes the header for what was appended and puts the file under its name; false on a
    // failure, leaving whatever stood under the name as it was.
    bool commit();

    Failure failure() const { return failure_; }

private:
    bool fail(Failure failure);
    bool write(const int16_t* samples, int count);

    QSaveFile file_;
    const uint64_t maxDataBytes_;
    uint64_t dataBytes_ = 0;
    int rate_ = 0;
    Failure failure_ = Failure::None;
};

} // namespace tarvelo
