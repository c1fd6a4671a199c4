// espeak.h: the fallback synthesizer, espeak-ng's Japanese voice fed with kana readings.
#pragma once

#include "speech/backend.h"
#include "speech/wave.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tarvelo {

// Loads espeak-ng and its Japanese voice on a thread of its own, so that making the speech
// engine (at the console's creation) finds them ready instead of loading them then; whether
// speech is available is still decided there, by what this found. Start it early in the run.
std::jthread LoadEspeakAhead();

// Synthesizes kana (EspeakText of the reading layer) into the sink as it is made, for writing
// speech to a file; false when espeak-ng or its Japanese voice cannot be loaded, or the sink
// refused the speech.
bool EspeakSynthesize(const QString& kana, const SpeechSettings& settings, const SpeechSink& sink);

// Speaks kana (EspeakText of the reading layer). Synthesis runs on a worker thread of its own
// and feeds the speech stream as the stream wants more, so playback starts with the first audio,
// the interface never waits for a sentence, and no more than a few seconds are made ahead.
class EspeakVoice final : public SpeechBackEnd {
public:
    // nullptr when espeak-ng or its Japanese voice cannot be loaded.
    static std::unique_ptr<EspeakVoice> create();
    ~EspeakVoice() override;

    void speak(const QString& text, const SpeechSettings& settings) override;
    void stop() override;
    bool speaking() const override;

private:
    struct Job {
        uint64_t take;
        QString text;
        SpeechSettings settings;
    };

    explicit EspeakVoice(int rate);
    void run();
    void synthesize(const Job& job);

    const int rate_; // espeak-ng's output rate
    std::mutex lock_;
    std::condition_variable wake_;
    std::optional<Job> job_; // the one waiting; a newer one replaces it
    std::atomic<bool> quit_{false};
    std::atomic<uint64_t> spokenTake_{0};   // take of the last speak
    std::atomic<uint64_t> finishedTake_{0}; // take whose synthesis has ended
    std::thread worker_;
};

} // namespace tarvelo
