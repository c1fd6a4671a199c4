// stream.h: plays synthesized speech on the mixer's speech channel, beside the sound channels.
#pragma once

#include "speech/resampler.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace tarvelo {

// One stream for the whole run, fed by the speech engines. Each utterance is a take: begin()
// opens one and ends the previous, and samples pushed for an older take are refused, so a
// synthesis still running after a stop can never be heard.
//
// Synthesis keeps only a little ahead of what plays: a producer makes more while the take
// wants more (less than kAheadMs queued), so however long the announcement, the queue holds
// a few seconds of it.
class SpeechStream {
public:
    static constexpr int kAheadMs = 3000;

    static SpeechStream& instance();

    // Starts a take of mono 16-bit speech at rate and makes sure the channel is playing.
    // Returns the take's number, or 0 when there is no audio output. User-interface thread.
    uint64_t begin(int rate);

    // Queues samples for the take, however many; false when the take has ended (stop
    // synthesizing then). Any thread.
    bool push(uint64_t take, const int16_t* samples, int count);

    // Whether the take has less than kAheadMs queued, so that its synthesis may go on; false
    // once it has ended. Any thread.
    bool wantsMore(uint64_t take) const;

    // Waits until the take wants more (true) or has ended (false). Synthesis threads only.
    bool waitForRoom(uint64_t take);

    // No more samples come for the take: once its queue has played out, the channel stops,
    // and the audio device may close. Any thread.
    void finish(uint64_t take);

    // Ends the current take at once: the queue is emptied and the channel halted.
    void halt();

    // True while the take still has samples to play.
    bool playing(uint64_t take) const;

    // Frames of the take queued and not yet played, at the mixer's rate; 0 once it has ended.
    int64_t queued(uint64_t take) const;

    // The take being played or fed; 0 before the first.
    uint64_t currentTake() const { return take_.load(); }

    // Speech volume, 0..100 percent.
    void setVolume(int percent);

private:
    SpeechStream() = default;
    int fill(int16_t* out, int frames);
    bool wantsMoreLocked(uint64_t take) const;

    mutable std::mutex lock_;
    std::condition_variable room_;           // the queue has fallen below kAheadMs, or the take ended
    std::deque<int16_t> queue_;              // at the mixer's rate
    std::optional<SpeechResampler> resampler_;
    size_t aheadFrames_ = 0;                 // kAheadMs at the mixer's rate
    bool finished_ = false;                  // the current take's synthesis has ended
    std::atomic<uint64_t> take_{0};
    std::atomic<int> volume_{100};
    std::atomic<bool> fed_{false};           // the channel has been fed since it was last halted
};

} // namespace tarvelo
