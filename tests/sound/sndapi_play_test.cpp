// sndapi_play_test.cpp: SndPlay and SndCloseAll on the real mixer, heard through the output tap.
#include "sound/mixer.h"
#include "sound/snd_api.h"

#include "common/recording_sink.h"
#include "common/ui_wait.h"
#include "sound/wave_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace tarvelo {
namespace {

// A mono 16-bit wave file of a sine tone.
void writeWave(const QString& path, int ms, int amplitude = 12000)
{
    ASSERT_TRUE(WriteWave(path, SineTone(22050, ms, amplitude), 22050));
}

// A Standard MIDI File of one track: A4 held for a quarter of a second at 120 beats a minute.
QByteArray midiSong()
{
    const QByteArray track = QByteArray::fromHex("00C000"    // piano
                                                 "00903964"  // note on, A4, loud
                                                 "60803900"  // 96 ticks later, note off
                                                 "00FF2F00"); // end of track
    return QByteArray::fromHex("4D546864000000060000000100C0") + "MTrk"
        + QByteArray::fromHex(QByteArray::number(track.size(), 16).rightJustified(8, '0')) + track;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

const QString kMp3Fixture = QStringLiteral(SNDAPI_FIXTURES "/tone.mp3");

class SndApiTest : public testing::Test {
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

    // Waits while the mixer mixes about a tenth of a second, then returns the loudest sample heard.
    int listen()
    {
        peak = 0;
        const int start = buffers;
        UiWait(2000, [&] { return buffers - start >= 10; });
        return peak;
    }

    QTemporaryDir dir;
    RecordingSink messages;
    int tap = 0;
    std::atomic<int> peak{0};
    std::atomic<int> buffers{0};
};

TEST_F(SndApiTest, EveryKindPlaysAudibleOnItsChannel)
{
    writeWave(file("tone.wav"), 1000);
    writeBytes(file("tone.mid"), midiSong());
    const struct {
        QString path;
        const char* channel;
        int mixerChannel;
    } cases[] = {
        {file("tone.wav"), "S1", 0},
        {kMp3Fixture, "S2", 1},
        {file("tone.mid"), "S3", 2},
    };
    for (const auto& sound : cases) {
        SCOPED_TRACE(sound.path.toStdString());
        EXPECT_LT(listen(), 50) << "silence before the sound";
        SndPlay(sound.path, QString::fromLatin1(sound.channel), 0, 0);
        EXPECT_TRUE(SndIsOpen(QString::fromLatin1(sound.channel)));
        EXPECT_TRUE(Mix_Playing(sound.mixerChannel));
        EXPECT_GT(listen(), 1000);
        SndCloseAll();
        EXPECT_FALSE(SndIsOpen(QString::fromLatin1(sound.channel)));
        EXPECT_FALSE(Mix_Playing(sound.mixerChannel));
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SndApiTest, NewSoundOnChannelCutsTheOld)
{
    writeWave(file("loud.wav"), 3000, 16000);
    writeWave(file("soft.wav"), 3000, 3000);
    SndPlay(file("loud.wav"), QStringLiteral("S1"), 0, 0);
    EXPECT_GT(listen(), 12000);
    SndPlay(file("soft.wav"), QStringLiteral("S1"), 0, 0);
    const int heard = listen();
    EXPECT_GT(heard, 1500);
    EXPECT_LT(heard, 6000) << "the loud sound still plays";
}

TEST_F(SndApiTest, ChannelsPlayIndependently)
{
    writeWave(file("a.wav"), 3000, 8000);
    writeWave(file("b.wav"), 3000, 8000);
    SndPlay(file("a.wav"), QStringLiteral("S1"), 0, 0);
    SndPlay(file("b.wav"), QStringLiteral("S2"), 0, 0);
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_TRUE(Mix_Playing(1));
    EXPECT_GT(listen(), 12000) << "both tones in the mix";
    SndPlay(file("b.wav"), QStringLiteral("s2"), 0, 0); // channel names are not case-sensitive
    SndPlay(file("a.wav"), QStringLiteral("S5"), 0, 0); // no such channel
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_TRUE(Mix_Playing(1));
    EXPECT_FALSE(Mix_Playing(3));
}

TEST_F(SndApiTest, MissingFileLeavesTheChannelAsItWas)
{
    writeWave(file("tone.wav"), 3000);
    SndPlay(file("tone.wav"), QStringLiteral("S1"), 0, 0);
    for (const QString& path : {QString(), file("absent.wav"), dir.path(), dir.path() + QStringLiteral("/*.wav")}) {
        SndPlay(path, QStringLiteral("S1"), -1, 500);
        EXPECT_TRUE(SndIsOpen(QStringLiteral("S1"))) << path.toStdString();
        EXPECT_TRUE(Mix_Playing(0)) << path.toStdString();
    }
}

TEST_F(SndApiTest, UnplayableFileClosesTheChannelSilently)
{
    writeWave(file("tone.wav"), 3000);
    writeWave(file("probe.wav"), 200);
    const QByteArray wave = readBytes(file("probe.wav"));
    ASSERT_FALSE(wave.isEmpty());
    writeBytes(file("x.wav "), wave);                  // trailing blank: not a wave ending
    writeBytes(file("x.midi"), midiSong());            // four-letter ending
    writeBytes(file("x.ogg"), wave);
    writeBytes(file("mp3as.wav"), readBytes(kMp3Fixture)); // a wave ending on another format
    writeBytes(file("empty.wav"), {});
    writeBytes(file("cut.wav"), wave.left(40));        // header without its samples
    writeBytes(file("junk.wav"), "RIFF\x10\0\0\0WAVEjunkjunkjunkjunk");
    writeBytes(file("junk.mp3"), QByteArray(4000, 'x'));
    writeBytes(file("junk.mid"), "MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\xff\xff\xff\xff\x90");
    writeBytes(file("text.mid"), "not a song at all");
    for (const char* name : {"x.wav ", "x.midi", "x.ogg", "mp3as.wav", "empty.wav", "cut.wav", "junk.wav",
                             "junk.mp3", "junk.mid", "text.mid"}) {
        SCOPED_TRACE(name);
        SndPlay(file("tone.wav"), QStringLiteral("S1"), 0, 0);
        ASSERT_TRUE(Mix_Playing(0));
        QElapsedTimer clock;
        clock.start();
        SndPlay(file(name), QStringLiteral("S1"), -1, 5000);
        EXPECT_LT(clock.elapsed(), 2500) << "a failed play does not wait or pause";
        EXPECT_FALSE(SndIsOpen(QStringLiteral("S1")));
        EXPECT_FALSE(Mix_Playing(0));
        EXPECT_LT(listen(), 50);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SndApiTest, EditedMidiFileIsPlayedAsItIsNow)
{
    writeBytes(file("chime.mid"), midiSong());
    SndPlay(file("chime.mid"), QStringLiteral("S2"), 0, 0);
    EXPECT_GT(listen(), 1000);
    writeBytes(file("chime.mid"), "not a song any more");
    SndPlay(file("chime.mid"), QStringLiteral("S2"), 0, 0);
    EXPECT_FALSE(SndIsOpen(QStringLiteral("S2"))) << "the earlier rendering was played";
    writeBytes(file("chime.mid"), midiSong());
    SndPlay(file("chime.mid"), QStringLiteral("S2"), 0, 0);
    EXPECT_TRUE(SndIsOpen(QStringLiteral("S2")));
    EXPECT_GT(listen(), 1000);
}

TEST_F(SndApiTest, SynchronousPlayLastsTheSoundAndThePause)
{
    writeWave(file("tone.wav"), 400);
    struct Case {
        int16_t pause;
        qint64 atLeast;
        qint64 below;
    };
    // A sound counts as ended when its last samples are mixed, which runs a few device buffers
    // ahead of the speaker and, on a busy machine, in bursts: allow 50 ms of that.
    for (const Case& c : {Case{0, 350, 1400}, Case{300, 650, 1700}, Case{-1, 350, 1400}}) {
        SCOPED_TRACE(c.pause);
        int ticks = 0;
        QTimer repaint; // stands in for the windows, which keep painting during the wait
        QObject::connect(&repaint, &QTimer::timeout, [&] { ++ticks; });
        repaint.start(20);
        QElapsedTimer clock;
        clock.start();
        SndPlay(file("tone.wav"), QStringLiteral("S2"), -1, c.pause);
        const qint64 took = clock.elapsed();
        EXPECT_GE(took, c.atLeast);
        EXPECT_LT(took, c.below);
        EXPECT_FALSE(Mix_Playing(1));
        EXPECT_TRUE(SndIsOpen(QStringLiteral("S2"))) << "a finished sound stays open";
        EXPECT_GT(ticks, 5);
    }
}

TEST_F(SndApiTest, AsynchronousPlayReturnsAtOnce)
{
    writeWave(file("tone.wav"), 2000);
    QElapsedTimer clock;
    clock.start();
    SndPlay(file("tone.wav"), QStringLiteral("S3"), 0, 2000);
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_TRUE(Mix_Playing(2));
}

TEST_F(SndApiTest, SynchronousWaitEndsWhenItsSoundIsReplaced)
{
    writeWave(file("long.wav"), 3000);
    writeWave(file("short.wav"), 100);
    QTimer::singleShot(200, [&] { SndPlay(file("short.wav"), QStringLiteral("S1"), 0, 0); });
    QElapsedTimer clock;
    clock.start();
    SndPlay(file("long.wav"), QStringLiteral("S1"), -1, 0);
    EXPECT_LT(clock.elapsed(), 1500);
}

} // namespace
} // namespace tarvelo
