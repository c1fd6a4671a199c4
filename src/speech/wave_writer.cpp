// wave_writer.cpp: a header held open, the samples streamed after it, the sizes patched in at the end.
#include "speech/wave_writer.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace tarvelo {
namespace {

// Streams 16-bit mono samples into a wave file behind 44 zero bytes, counting the sample bytes,
// then overwrites the zeros with the real header. Call open() first, then the appends, then
// commit() once. The first failure sticks: later appends return false and commit() discards the
// file.
constexpr int kHeaderBytes = 44;

} // namespace

QByteArray WaveHeader(int rate, uint32_t dataBytes)
{
    QByteArray out;
    const auto put = [&out](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 100 sample bytes give 44 - 8 + 100 =
    // 136.
    put(kHeaderBytes - 8 + dataBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(uint32_t(rate), 4);
    put(uint32_t(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(dataBytes, 4);
    return out;
}

SpeechWaveWriter::SpeechWaveWriter(const QString& path, uint64_t maxDataBytes)
    : file_(path), maxDataBytes_(std::min(maxDataBytes, kMaxWaveDataBytes))
{
}

bool SpeechWaveWriter::open()
{
    // The header's place is kept; its sizes are known only at the end.
    if (!file_.open(QIODevice::WriteOnly) || file_.write(QByteArray(kHeaderBytes, '\0')) != kHeaderBytes)
        return fail(Failure::Write);
    return true;
}

bool SpeechWaveWriter::fail(Failure failure)
{
    if (failure_ == Failure::None)
        failure_ = failure;
    return false;
}

bool SpeechWaveWriter::write(const int16_t* samples, int count)
{
    if (count <= 0)
        return true;
    const uint64_t bytes = uint64_t(count) * sizeof(int16_t);
    // A block that does not fit is refused whole, before any of it is written. Both terms stay
    // below 2^32, so the 64-bit sum cannot wrap.
    if (dataBytes_ + bytes > maxDataBytes_)
        return fail(Failure::TooLong);
    QByteArray out(qsizetype(bytes), Qt::Uninitialized);
    qToLittleEndian<int16_t>(samples, count, out.data());
    if (file_.write(out) != out.size())
        return fail(Failure::Write);
    dataBytes_ += bytes;
    return true;
}

bool SpeechWaveWriter::append(int rate, const int16_t* samples, int count)
{
    if (failure_ != Failure::None)
        return false;
    if (rate_ == 0)
        rate_ = rate;
    if (rate != rate_)
        return fail(Failure::Rate);
    return write(samples, count);
}

bool SpeechWaveWriter::appendSilence(int ms)
{
    if (failure_ != Failure::None)
        return false;
    if (dataBytes_ == 0)
        return true;
    // Multiplied before dividing, to keep part seconds: 22050 * 10 / 1000 gives 220 samples. A
    // negative ms counts as 0.
    const std::vector<int16_t> silence(size_t(rate_) * size_t(std::max(0, ms)) / 1000, int16_t(0));
    return write(silence.data(), int(silence.size()));
}

bool SpeechWaveWriter::commit()
{
    // The cast loses nothing, as the constructor caps maxDataBytes_ at kMaxWaveDataBytes. The
    // header must be written before file_.commit() renames the temporary file.
    if (failure_ == Failure::None
        && !(file_.seek(0) && file_.write(WaveHeader(rate_, uint32_t(dataBytes_))) == kHeaderBytes && file_.commit()))
        fail(Failure::Write);
    if (failure_ != Failure::None) {
        file_.cancelWriting();
        return false;
    }
    return true;
}

} // namespace tarvelo
