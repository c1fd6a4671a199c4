// sndapi_fixture.h: the player's tests on the real mixer: sound files in a temporary folder, and
// the output heard through the mixer's tap.
#pragma once

#include "sound/mixer.h"
#include "sound/snd_api.h"
#include "sound/soundfont.h"

#include "common/recording_sink.h"
#include "common/ui_wait.h"
#include "sound/wave_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace tarvelo {

// A mono 16-bit wave file of a sine tone.
inline void writeWave(const QString& path, int ms, int amplitude = 12000)
{
    ASSERT_TRUE(WriteWave(path, SineTone(22050, ms, amplitude), 22050));
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

inline QByteArray readBytes(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

inline const QString kMp3Fixture = QStringLiteral(SNDAPI_FIXTURES "/tone.mp3");

class SndApiFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // Never the real sound card: SDL's dummy driver mixes in real time and plays nowhere.
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
        ASSERT_TRUE(MixerOpen()) << "the dummy audio driver should always open";
        ASSERT_TRUE(dir.isValid());
        tap = MixerAddTap([this](const int16_t* samples, int count) {
            int loudest = 0;
            for (int i = 0; i < count; ++i)
                loudest = std::max(loudest, std::abs(int(samples[i])));
            peak = std::max(peak.load(), loudest);
            ++buffers;
        });
    }

    void TearDown() override
    {
        SndCloseAll();
        MixerRemoveTap(tap);
    }

    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // MIDI sounds start once the soundfont is in; these tests want them heard at once.
    static void loadSoundFont()
    {
        SndLoadSoundFont();
        UiWait(30000, [] { return SndSoundFontState() != SndFontState::Loading; });
        ASSERT_EQ(SndSoundFontState(), SndFontState::Ready) << "the General MIDI soundfont should be installed";
    }

    // Waits while the mixer mixes about a tenth of a second, then returns the loudest sample heard.
    // A loaded machine may mix late, so the wait allows for much more than the tenth of a second.
    int listen()
    {
        peak = 0;
        const int start = buffers;
        UiWait(10000, [&] { return buffers - start >= 10; });
        return peak;
    }

    // Listens until a sample louder than `level` is heard or ten seconds pass, and returns the
    // loudest heard. For a song, whose channel's synthesizer is made in the background, a loaded
    // machine may start it late.
    int hear(int level)
    {
        peak = 0;
        UiWait(10000, [&] { return peak > level; });
        return peak;
    }

    QTemporaryDir dir;
    RecordingSink messages;
    int tap = 0;
    std::atomic<int> peak{0};
    std::atomic<int> buffers{0};
};

} // namespace tarvelo
