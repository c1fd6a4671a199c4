// file_stream_test.cpp: a wave file played through the mixer is heard whole, resampled or not.
#include "sound/mixer.h"
#include "sound/snd_api.h"

#include "sound/sndapi_fixture.h"
#include "sound/wave_fixture.h"

#include <gtest/gtest.h>

#include <mutex>

namespace tarvelo {
namespace {

using SndFileStreamTest = SndApiFixture;

// Frames of the mixer's output above half of `level`, counted through a tap of its own.
class LevelCounter {
public:
    explicit LevelCounter(int level) : level_(level)
    {
        id_ = MixerAddTap([this](const int16_t* samples, int count) {
            const std::lock_guard guard(lock_);
            for (int i = 0; i + 1 < count; i += 2)
                frames_ += samples[i] > level_ / 2 ? 1 : 0;
        });
    }
    ~LevelCounter() { MixerRemoveTap(id_); }
    LevelCounter(const LevelCounter&) = delete;
    LevelCounter& operator=(const LevelCounter&) = delete;

    int64_t frames() const
    {
        const std::lock_guard guard(lock_);
        return frames_;
    }

private:
    const int level_;
    int id_ = 0;
    mutable std::mutex lock_;
    int64_t frames_ = 0;
};

// A steady level to the file's last frame, from rates the mixer resamples and from its own; the
// longer ones outlast the stream's one-second ring, the short one its first refill.
TEST_F(SndFileStreamTest, EveryFrameOfTheFileIsHeard)
{
    constexpr int16_t kLevel = 8000;
    const struct {
        int rate;
        int frames;
    } cases[] = {{22050, 22050 * 3 / 2}, {22050, 1000}, {44100, 44100 + 7}, {48000, 48000 * 3 / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames at " << c.rate << " Hz");
        ASSERT_TRUE(WriteWave(file("level.wav"), std::vector<int16_t>(size_t(c.frames), kLevel), c.rate));
        LevelCounter counter(kLevel);
        SndPlay(file("level.wav"), QStringLiteral("S4"), -1, 0); // to its end
        const int64_t whole = (int64_t(c.frames) * MixerRate() + c.rate - 1) / c.rate;
        // The resampler may round a frame or two at either edge.
        EXPECT_NEAR(double(counter.frames()), double(whole), 4.0);
    }
}

} // namespace
} // namespace tarvelo
