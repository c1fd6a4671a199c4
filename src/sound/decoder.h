// decoder.h: a wave or MP3 file decoded in pieces, as the player streams it.
#pragma once

#include "common/outside_file.h"

#include <cstdint>
#include <memory>

namespace tarvelo {

// Interleaved 16-bit frames at the file's own rate and channel count.
class SndDecoder {
public:
    virtual ~SndDecoder() = default;

    int rate() const { return rate_; }
    int channels() const { return channels_; }

    // Decodes the next frames, up to `frames`, into `out` (room for frames × channels()).
    // Returns how many it decoded; 0 at the end of the file or at a fault in it.
    virtual int read(int16_t* out, int frames) = 0;

protected:
    int rate_ = 0;
    int channels_ = 0;
};

// A RIFF wave file, in any encoding the sound library reads (PCM, float, ADPCM, A-law, µ-law …),
// decoded from the open file, which the decoder keeps. nullptr when the file is not one or
// cannot be read.
std::unique_ptr<SndDecoder> SndOpenWave(OutsideFile file);

// An MPEG audio file (MP3, and MP2 and MP1 as well), likewise. nullptr when no audio frame can
// be found at its start or it cannot be read.
std::unique_ptr<SndDecoder> SndOpenMp3(OutsideFile file);

} // namespace tarvelo
