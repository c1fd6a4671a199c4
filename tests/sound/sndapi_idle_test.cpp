// sndapi_idle_test.cpp: the audio device closes a short while after the last sound and opens
// again for the next one, which is heard whole.
#include "sound/mixer.h"
#include "sound/mixer_feed.h"
#include "sound/snd_api.h"

#include "common/ui_wait.h"
#include "sound/wave_fixture.h"

#include <QTemporaryDir>

#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace tarvelo {
namespace {

// Whether SDL has an audio device open, asked of SDL_mixer itself.
bool deviceOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

TEST(SndApiIdle, DeviceClosesAfterTheLastSoundAndReopensForTheNext)
{
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QTemporaryDir dir;
    // At the mixer's own rate, so that every frame of the file is a frame of the output. The
    // first is longer than the device lingers after a sound: closing while it plays would cut it.
    const QString longTone = dir.filePath(QStringLiteral("long.wav"));
    ASSERT_TRUE(WriteWave(longTone, SineTone(44100, 2500, 12000), 44100));
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(WriteWave(tone, SineTone(44100, 300, 12000), 44100));
    const int64_t toneFrames = 44100 * 300 / 1000;

    EXPECT_FALSE(deviceOpen()) << "no sound yet";
    SndPlay(longTone, QStringLiteral("S1"), 0, 0);
    EXPECT_TRUE(deviceOpen());
    UiWait(15000, [] { return !deviceOpen(); });
    ASSERT_FALSE(deviceOpen()) << "the device stays open after its sound";
    EXPECT_EQ(SndChannelProgress(QStringLiteral("S1")).played, 44100 * 2500 / 1000)
        << "the device closed before the sound had played out";
    EXPECT_EQ(MixerRate(), 0);
    EXPECT_FALSE(MixerPlaying(0));

    // The next sound opens it again and is heard from its first sample to its last.
    std::atomic<int64_t> frames{0}, first{-1}, last{-1};
    const int tap = MixerAddTap([&](const int16_t* samples, int count) {
        for (int i = 0; i < count; i += 2, ++frames) { // stereo frames, both sides alike
            if (std::abs(int(samples[i])) > 0) {
                if (first < 0)
                    first = frames.load();
                last = frames.load();
            }
        }
    });
    SndPlay(tone, QStringLiteral("S1"), 0, 0);
    EXPECT_TRUE(deviceOpen());
    UiWait(10000, [&] { return last >= 0 && frames - last > 4410; }); // and a tenth of a second after
    MixerRemoveTap(tap);
    ASSERT_GE(first, 0) << "the sound after the reopening was not heard";
    // The sine starts at 0: its first frame is silent.
    EXPECT_EQ(last - first + 1, toneFrames - 1) << "part of the sound was lost";
    SndCloseAll();
}

} // namespace
} // namespace tarvelo
