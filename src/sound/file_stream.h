// file_stream.h: a wave or MP3 file streamed to the mixer, decoded ahead on a thread of its own.
#pragma once

#include "sound/decoder.h"
#include "sound/source.h"

#include <SDL_audio.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvelo {

// Holds at most about a second of converted audio, whatever the length of the file: the
// decoding thread keeps that much ahead of the mixer and sleeps while it is there.
class SndFileStream final : public SndSource {
public:
    // Converts what the decoder gives to the mixer's format (`rate`, `channels`) and decodes
    // the first tenth of a second at once, so that the sound starts with the next buffer.
    // nullptr when the file gives no samples or its format cannot be converted.
    static std::unique_ptr<SndFileStream> open(std::unique_ptr<SndDecoder> decoder, int rate, int channels);

    SndFileStream(std::unique_ptr<SndDecoder> decoder, SDL_AudioStream* convert, int rate, int channels);
    ~SndFileStream() override;
    SndFileStream(const SndFileStream&) = delete;
    SndFileStream& operator=(const SndFileStream&) = delete;

    int pull(int16_t* out, int frames) override;
    SndProgress progress() const override { return {ready_.load(), played_.load()}; }

private:
    bool refill(size_t target);
    size_t push(const int16_t* samples, size_t count);
    void decodeAhead(std::stop_token stop);

    std::unique_ptr<SndDecoder> decoder_;
    SDL_AudioStream* convert_;
    const int rate_;
    const int channels_;
    const size_t refillAt_;                  // free samples that wake the decoding thread
    const int blockFrames_;                  // decoded at a time, at the file's rate
    std::vector<int16_t> block_, converted_; // used by whichever thread decodes
    bool flushed_ = false;                   // the decoder is done and the converter emptied into it
    int64_t decodedFrames_ = 0;              // at the file's rate
    int64_t soundFrames_ = 0;                // the whole sound at the mixer's rate, known once flushed

    mutable std::mutex lock_;
    std::condition_variable_any room_;
    std::vector<int16_t> ring_;              // converted samples waiting for the mixer
    size_t head_ = 0;
    size_t held_ = 0;
    bool finished_ = false;                  // the whole file is in the ring

    std::atomic<int64_t> ready_{0};
    std::atomic<int64_t> played_{0};
    std::jthread worker_;
};

} // namespace tarvelo
