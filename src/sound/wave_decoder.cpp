// wave_decoder.cpp: wave files decoded in pieces by libsndfile.
#include "sound/decoder.h"

#include <sndfile.h>

#include <utility>

namespace tarvelo {
namespace {

class WaveDecoder final : public SndDecoder {
public:
    WaveDecoder(OutsideFile source, SNDFILE* file, const SF_INFO& info) : source_(std::move(source)), file_(file)
    {
        rate_ = info.samplerate;
        channels_ = info.channels;
    }
    ~WaveDecoder() override { sf_close(file_); }
    WaveDecoder(const WaveDecoder&) = delete;
    WaveDecoder& operator=(const WaveDecoder&) = delete;

    int read(int16_t* out, int frames) override
    {
        const sf_count_t got = sf_readf_short(file_, out, frames);
        return got > 0 ? int(got) : 0;
    }

private:
    OutsideFile source_; // closed after the library has let go of it
    SNDFILE* file_;
};

} // namespace

std::unique_ptr<SndDecoder> SndOpenWave(OutsideFile source)
{
    if (!source.isOpen())
        return nullptr;
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(source.descriptor(), SFM_READ, &info, SF_FALSE);
    if (!file)
        return nullptr;
    // Only RIFF wave files: the library would otherwise read AIFF, FLAC and the rest under a wave name.
    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV || info.samplerate <= 0 || info.channels <= 0) {
        sf_close(file);
        return nullptr;
    }
    // Float samples beyond full scale are clipped, not wrapped round into loud clicks.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return std::make_unique<WaveDecoder>(std::move(source), file, info);
}

} // namespace tarvelo
