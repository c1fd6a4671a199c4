// sndapi_nodevice_test.cpp: without an audio device the player stays silent and never blocks.
#include "sound/mixer.h"
#include "sound/snd_api.h"

#include "common/recording_sink.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvelo {
namespace {

// Waiting out the four requested pauses of a second each would take four seconds, so returning
// within one shows that SndPlay gives up without waiting.
TEST(SndApiNoDevice, PlaysNothingAndReturnsAtOnce)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    RecordingSink messages;
    const QString path = QStringLiteral(SNDAPI_FIXTURES "/tone.mp3");
    // A missing file would also play nothing, and the test would then pass for the wrong reason.
    ASSERT_TRUE(QFile::exists(path));
    QElapsedTimer clock;
    clock.start();
    for (const char* channel : {"S1", "S2", "S3", "S4"})
        SndPlay(path, QString::fromLatin1(channel), -1, 1000);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(MixerOpen());
    EXPECT_EQ(MixerRate(), 0);
    EXPECT_FALSE(SndIsOpen(QStringLiteral("S1")));
    SndCloseAll();
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace tarvelo
