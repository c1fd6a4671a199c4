// file_stream.cpp: decoder → SDL's converter → a ring of samples that the mixer drains.
#include "sound/file_stream.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace tarvelo {
namespace {

constexpr int kBlockFrames = 2048; // decoded at a time, at the file's own rate, at the least

// SDL's resampler drops what is left of an output frame's step at the end of each block it is
// given, so blocks are whole periods of the two rates: a whole number of frames at either.
int blockFrames(int inRate, int outRate)
{
    const int period = inRate / std::gcd(inRate, outRate);
    return (kBlockFrames + period - 1) / period * period;
}
constexpr int kStartDivisor = 10;  // a tenth of a second is ready when play starts

} // namespace

std::unique_ptr<SndFileStream> SndFileStream::open(std::unique_ptr<SndDecoder> decoder, int rate, int channels)
{
    if (!decoder || rate <= 0 || channels <= 0)
        return nullptr;
    SDL_AudioStream* convert = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(std::min(decoder->channels(), 255)),
                                                  decoder->rate(), AUDIO_S16SYS, Uint8(channels), rate);
    if (!convert)
        return nullptr;
    auto stream = std::make_unique<SndFileStream>(std::move(decoder), convert, rate, channels);
    const bool more = stream->refill(size_t(rate / kStartDivisor) * size_t(channels));
    if (stream->held_ == 0)
        return nullptr;
    if (more)
        stream->worker_ = std::jthread([s = stream.get()](std::stop_token stop) { s->decodeAhead(stop); });
    else
        stream->finished_ = true;
    return stream;
}

SndFileStream::SndFileStream(std::unique_ptr<SndDecoder> decoder, SDL_AudioStream* convert, int rate, int channels)
    : decoder_(std::move(decoder)), convert_(convert), rate_(rate), channels_(channels),
      refillAt_(size_t(rate / 4) * size_t(channels)),
      blockFrames_(blockFrames(decoder_->rate(), rate)),
      block_(size_t(blockFrames_) * size_t(decoder_->channels())), ring_(size_t(rate) * size_t(channels))
{
}

SndFileStream::~SndFileStream()
{
    // The thread goes before what it decodes with.
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    SDL_FreeAudioStream(convert_);
}

// Moves converted samples into the ring until it holds `target` samples or is full, decoding
// as the converter runs dry. False once the whole file has gone into the ring.
bool SndFileStream::refill(size_t target)
{
    const size_t frameBytes = size_t(channels_) * sizeof(int16_t);
    for (;;) {
        size_t room = 0;
        {
            const std::lock_guard guard(lock_);
            if (held_ >= target)
                return true;
            room = ring_.size() - held_;
        }
        if (room == 0)
            return true;
        const int available = SDL_AudioStreamAvailable(convert_);
        if (available > 0) {
            const size_t bytes = std::min(size_t(available), room * sizeof(int16_t)) / frameBytes * frameBytes;
            converted_.resize(bytes / sizeof(int16_t));
            const int got = bytes > 0 ? SDL_AudioStreamGet(convert_, converted_.data(), int(bytes)) : 0;
            if (got <= 0)
                return !flushed_;
            int64_t frames = got / int64_t(frameBytes);
            if (flushed_)
                frames = std::min(frames, soundFrames_ - ready_.load()); // the tail's silence stays out
            ready_ += int64_t(push(converted_.data(), size_t(frames) * size_t(channels_)) / size_t(channels_));
            if (flushed_ && ready_.load() >= soundFrames_)
                return false;
            continue;
        }
        if (flushed_)
            return false;
        const int inChannels = decoder_->channels();
        int frames = 0;
        for (int got = 1; frames < blockFrames_ && got > 0; frames += got)
            got = std::max(decoder_->read(block_.data() + size_t(frames) * size_t(inChannels), blockFrames_ - frames), 0);
        const bool put = frames > 0
            && SDL_AudioStreamPut(convert_, block_.data(), frames * inChannels * int(sizeof(int16_t))) == 0;
        if (put)
            decodedFrames_ += frames;
        if (!put || frames < blockFrames_) {
            // The end of the file, or a fault in it: what was decoded still plays out, every frame of it.
            flushed_ = true;
            const int64_t inRate = decoder_->rate();
            soundFrames_ = (decodedFrames_ * rate_ + inRate - 1) / inRate;
            // SDL's resampler keeps back the last few hundred frames it was given, even when
            // flushed: a block of silence after the end pushes the whole sound through it.
            std::fill(block_.begin(), block_.end(), int16_t(0));
            SDL_AudioStreamPut(convert_, block_.data(), int(block_.size() * sizeof(int16_t)));
            SDL_AudioStreamFlush(convert_);
            if (ready_.load() >= soundFrames_)
                return false;
        }
    }
}

size_t SndFileStream::push(const int16_t* samples, size_t count)
{
    const std::lock_guard guard(lock_);
    count = std::min(count, ring_.size() - held_);
    const size_t tail = (head_ + held_) % ring_.size();
    const size_t first = std::min(count, ring_.size() - tail);
    std::memcpy(ring_.data() + tail, samples, first * sizeof(int16_t));
    std::memcpy(ring_.data(), samples + first, (count - first) * sizeof(int16_t));
    held_ += count;
    return count;
}

void SndFileStream::decodeAhead(std::stop_token stop)
{
    for (;;) {
        {
            std::unique_lock guard(lock_);
            if (!room_.wait(guard, stop, [this] { return ring_.size() - held_ >= refillAt_; }))
                return;
        }
        if (!refill(ring_.size())) {
            const std::lock_guard guard(lock_);
            finished_ = true;
            return;
        }
    }
}

int SndFileStream::pull(int16_t* out, int frames)
{
    const size_t wanted = size_t(frames) * size_t(channels_);
    size_t taken = 0;
    bool finished = false;
    bool wake = false;
    {
        const std::lock_guard guard(lock_);
        taken = std::min(wanted, held_);
        const size_t first = std::min(taken, ring_.size() - head_);
        std::memcpy(out, ring_.data() + head_, first * sizeof(int16_t));
        std::memcpy(out + first, ring_.data(), (taken - first) * sizeof(int16_t));
        head_ = (head_ + taken) % ring_.size();
        held_ -= taken;
        finished = finished_;
        wake = !finished && ring_.size() - held_ >= refillAt_;
    }
    played_ += int64_t(taken / size_t(channels_));
    if (wake)
        room_.notify_one();
    if (taken < wanted && finished)
        return int(taken / size_t(channels_));
    // The decoder fell behind (a slow disk): a moment of silence, and the sound goes on.
    std::fill(out + taken, out + wanted, int16_t(0));
    return frames;
}

} // namespace tarvelo
