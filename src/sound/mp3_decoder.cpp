// mp3_decoder.cpp: MPEG audio files decoded in pieces by libmpg123.
#include "sound/decoder.h"

#include <mpg123.h>

#include <utility>

namespace tarvelo {
namespace {

class Mp3Decoder final : public SndDecoder {
public:
    Mp3Decoder(OutsideFile source, mpg123_handle* handle, long rate, int channels)
        : source_(std::move(source)), handle_(handle)
    {
        rate_ = int(rate);
        channels_ = channels;
    }
    ~Mp3Decoder() override { mpg123_delete(handle_); }
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    int read(int16_t* out, int frames) override
    {
        const size_t wanted = size_t(frames) * size_t(channels_) * sizeof(int16_t);
        size_t done = 0;
        while (done < wanted) {
            size_t got = 0;
            const int status = mpg123_read(handle_, reinterpret_cast<unsigned char*>(out) + done, wanted - done, &got);
            done += got;
            // A change of format part-way is a broken file: it ends there.
            if (status != MPG123_OK || got == 0)
                break;
        }
        return int(done / (size_t(channels_) * sizeof(int16_t)));
    }

private:
    OutsideFile source_; // the library reads it but never closes it
    mpg123_handle* handle_;
};

} // namespace

std::unique_ptr<SndDecoder> SndOpenMp3(OutsideFile source)
{
    if (!source.isOpen())
        return nullptr;
    int error = 0;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (!handle)
        return nullptr;
    // Quiet: a broken file would otherwise fill the terminal with the decoder's notes.
    mpg123_param(handle, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Every rate, in 16-bit samples; the player converts to the mixer's format itself.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_open_fd(handle, source.descriptor()) != MPG123_OK
        || mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0) {
        mpg123_delete(handle);
        return nullptr;
    }
    return std::make_unique<Mp3Decoder>(std::move(source), handle, rate, channels);
}

} // namespace tarvelo
