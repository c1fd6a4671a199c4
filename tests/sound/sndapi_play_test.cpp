// sndapi_play_test.cpp: SndPlay and SndCloseAll on the real mixer, heard through the output tap.
#include "sound/mixer.h"
#include "sound/snd_api.h"

#include "common/bounded_child.h"
#include "common/hostile_stand_ins.h"
#include "common/ui_wait.h"
#include "sound/channel_sound.h"
#include "sound/midi_bytes.h"
#include "sound/sndapi_fixture.h"
#include "sound/wave_fixture.h"

#include <QElapsedTimer>
#include <QTimer>

#include <SDL_mixer.h>

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

using SndApiTest = SndApiFixture;

// The tests start sounds with SndPlay and judge them by what the player says of the channel, by
// what SDL_mixer says of it, and by the loudest sample reaching the tap. Channels S1 to S4 are
// mixer channels 0 to 3. A third argument of 0 returns while the sound plays; -1 waits for its end
// and then for the pause in the fourth, in milliseconds. Open and playing are separate states: a
// sound that has ended leaves its channel open until it is closed or a later play fails.
TEST_F(SndApiTest, EveryKindPlaysAudibleOnItsChannel)
{
    loadSoundFont();
    writeWave(file("tone.wav"), 1000);
    writeBytes(file("tone.mid"), MidiNote());
    writeBytes(file("wrapped.mid"), RmidFile(MidiNote()));
    // The chunk's five bytes are followed by a pad byte that its size does not count, so the data
    // chunk after it starts at an even offset.
    writeBytes(file("tagged.mid"), RmidFile(MidiNote(), "LIST" + LittleEndian32(5) + "INFOx" + '\0'));
    const struct {
        QString path;
        const char* channel;
        int mixerChannel;
    } cases[] = {
        {file("tone.wav"), "S1", 0},
        {kMp3Fixture, "S2", 1},
        {file("tone.mid"), "S3", 2},
        {file("wrapped.mid"), "S4", 3}, // RMID, as Windows keeps MIDI files
        {file("tagged.mid"), "S1", 0},
    };
    for (const auto& sound : cases) {
        SCOPED_TRACE(sound.path.toStdString());
        // This also checks the round before: a sound that outlived SndCloseAll would otherwise be
        // taken for the next one.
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
    loadSoundFont();
    writeWave(file("loud.wav"), 3000, 16000);
    writeWave(file("soft.wav"), 3000, 3000);
    writeWave(file("silent.wav"), 3000, 0);
    writeBytes(file("song.mid"), MidiNote());
    // The bounds lie between the amplitudes. The loud tone of 16000 must pass 12000; the soft one
    // of 3000 must land from 1500 up to 6000, which a loud tone still in the mix would exceed.
    // After the song comes silence, so there the lower bound is 0.
    const struct {
        const char* first;
        int firstAtLeast;
        const char* second;
        int secondAtLeast;
        int secondBelow;
    } cases[] = {
        {"loud.wav", 12000, "soft.wav", 1500, 6000},
        {"song.mid", 1000, "silent.wav", 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        SndPlay(file(c.first), QStringLiteral("S1"), 0, 0);
        EXPECT_GT(listen(), c.firstAtLeast);
        SndPlay(file(c.second), QStringLiteral("S1"), 0, 0);
        // listen() clears the peak when it starts, so it has to follow the second SndPlay. Its
        // result is kept because both bounds must judge the same stretch of output.
        const int heard = listen();
        EXPECT_GE(heard, c.secondAtLeast);
        EXPECT_LT(heard, c.secondBelow) << "the first sound still plays";
    }
}

TEST_F(SndApiTest, ChannelsPlayIndependently)
{
    writeWave(file("a.wav"), 3000, 8000);
    writeWave(file("b.wav"), 3000, 8000);
    SndPlay(file("a.wav"), QStringLiteral("S1"), 0, 0);
    SndPlay(file("b.wav"), QStringLiteral("S2"), 0, 0);
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_TRUE(Mix_Playing(1));
    // One tone alone reaches no more than 8000, so a peak above 12000 needs the two added
    // together.
    EXPECT_GT(listen(), 12000) << "both tones in the mix";
    SndPlay(file("b.wav"), QStringLiteral("s2"), 0, 0); // channel names are not case-sensitive
    SndPlay(file("a.wav"), QStringLiteral("S5"), 0, 0); // no such channel
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_TRUE(Mix_Playing(1));
    // Mixer channel 3 belongs to S4: a sound for an unknown name must not land on the last
    // channel.
    EXPECT_FALSE(Mix_Playing(3));
}

TEST_F(SndApiTest, MissingFileLeavesTheChannelAsItWas)
{
    writeWave(file("tone.wav"), 3000);
    SndPlay(file("tone.wav"), QStringLiteral("S1"), 0, 0);
    // An empty path, an absent file, a folder and a wildcard all count as missing. The pattern
    // would match tone.wav if it were expanded, so it must be taken literally.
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
    // Good wave bytes are reused under wrong endings, so that only the name can be the reason for
    // refusing them.
    const QByteArray wave = readBytes(file("probe.wav"));
    ASSERT_FALSE(wave.isEmpty());
    writeBytes(file("x.wav "), wave);                  // trailing blank: not a wave ending
    writeBytes(file("x.midi"), MidiNote());            // four-letter ending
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
        // The tone is started afresh each round, because the failed play before it closed the
        // channel. Unlike a missing file, one that exists but cannot be played ends the sound
        // already there.
        SndPlay(file("tone.wav"), QStringLiteral("S1"), 0, 0);
        ASSERT_TRUE(Mix_Playing(0));
        QElapsedTimer clock;
        clock.start();
        // Both waits would show in the time taken: the requested pause is 5000 ms, and the tone
        // being replaced has nearly 3000 ms left, while the limit is 2500.
        SndPlay(file(name), QStringLiteral("S1"), -1, 5000);
        EXPECT_LT(clock.elapsed(), 2500) << "a failed play does not wait or pause";
        EXPECT_FALSE(SndIsOpen(QStringLiteral("S1")));
        EXPECT_FALSE(Mix_Playing(0));
        EXPECT_LT(listen(), 50);
    }
    EXPECT_TRUE(messages.messages.empty());
}

// The player takes no pipe or device for a sound, whatever its name; the engine itself refuses
// them unopened, and a sparse file of 2 GB costs no time. The next sound plays.
TEST_F(SndApiTest, SpecialFilesAreNoSoundAndTheNextOnePlays)
{
    test::ExpectBounded([this] {
        for (const auto& special : test::kSpecials) {
            // Each special file is tried under all three endings, so that the wave, MP3 and MIDI
            // paths each have to refuse it.
            for (const auto& [ending, kind] : {std::pair{".wav", SndKind::Wave}, std::pair{".mp3", SndKind::Mp3},
                                               std::pair{".mid", SndKind::Midi}}) {
                const QString name = QString::fromLatin1(special.file) + QLatin1String(ending);
                SCOPED_TRACE(name.toStdString());
                const QString path = test::MakeSpecial(dir, name, special.kind);
                EXPECT_FALSE(SndOpenSource(path, kind, 0));
                SndPlay(path, QStringLiteral("S1"), -1, 0);
                EXPECT_FALSE(Mix_Playing(0));
            }
        }
        // An ordinary tone on the same channel shows that the refusals left the channel and the
        // mixer usable.
        writeWave(file("tone.wav"), 1000);
        SndPlay(file("tone.wav"), QStringLiteral("S1"), 0, 0);
        EXPECT_TRUE(Mix_Playing(0));
        EXPECT_GT(listen(), 1000);
        EXPECT_TRUE(messages.messages.empty());
    });
}

TEST_F(SndApiTest, EditedMidiFileIsPlayedAsItIsNow)
{
    loadSoundFont();
    writeBytes(file("chime.mid"), MidiNote());
    SndPlay(file("chime.mid"), QStringLiteral("S2"), 0, 0);
    EXPECT_GT(hear(1000), 1000);
    // The path stays the same and only the bytes change, so a song remembered by its name would
    // still play here.
    writeBytes(file("chime.mid"), "not a song any more");
    SndPlay(file("chime.mid"), QStringLiteral("S2"), 0, 0);
    EXPECT_FALSE(SndIsOpen(QStringLiteral("S2"))) << "the earlier rendering was played";
    // With the good bytes back the song must play again: a refusal may not be remembered either.
    writeBytes(file("chime.mid"), MidiNote());
    SndPlay(file("chime.mid"), QStringLiteral("S2"), 0, 0);
    EXPECT_TRUE(SndIsOpen(QStringLiteral("S2")));
    EXPECT_GT(hear(1000), 1000);
}

TEST_F(SndApiTest, SynchronousPlayLastsTheSoundAndThePause)
{
    writeWave(file("tone.wav"), 400);
    struct Case {
        // The lower bound is the 400 ms tone plus the pause, less the 50 ms allowed: 400 + 300 -
        // 50 = 650. The upper one adds a second for a slow machine. A pause of -1 has the bounds
        // of 0, so a negative pause adds nothing.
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
        // The timer can fire only if SndPlay runs the event loop while it waits. About 20 ticks
        // fit into 400 ms, so asking for more than 5 leaves room for a busy machine.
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

TEST_F(SndApiTest, SynchronousPlayOfEachKindEndsWithItsSound)
{
    loadSoundFont();
    writeWave(file("tone.wav"), 400);
    writeBytes(file("note.mid"), MidiNote());
    const struct {
        QString path;
        // The lower bounds sit at or a little under the length of each sound. The song's upper
        // bound is its 250 ms note, up to 3000 ms of fade and 1000 ms to spare.
        qint64 atLeast;
        qint64 below;
    } cases[] = {
        {file("tone.wav"), 350, 1400},
        {kMp3Fixture, 300, 1400},               // 0.37 s
        {file("note.mid"), 250, 250 + 3000 + 1000}, // the note, then its fade
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QElapsedTimer clock;
        clock.start();
        SndPlay(c.path, QStringLiteral("S3"), -1, 0);
        const qint64 took = clock.elapsed();
        EXPECT_GE(took, c.atLeast);
        EXPECT_LT(took, c.below);
        EXPECT_FALSE(Mix_Playing(2));
        EXPECT_TRUE(SndIsOpen(QStringLiteral("S3")));
    }
}

// The mixer is fed as it plays: SndPlay decodes only the start, and then the decoder keeps
// no more than about a second ahead, however long the file.
TEST_F(SndApiTest, LongFileIsDecodedOnlyAheadOfTheMixer)
{
    ASSERT_TRUE(WriteWave(file("long.wav"), SineTone(22050, 300 * 1000, 8000), 22050));
    const QByteArray mp3 = readBytes(kMp3Fixture);
    ASSERT_FALSE(mp3.isEmpty());
    writeBytes(file("long.mp3"), mp3.repeated(160)); // its frames, one after another: a minute
    // Progress is counted in frames of the mixer's output, not of the file, so the mixer's rate is
    // one second of it.
    const int64_t second = MixerRate();
    for (const char* name : {"long.wav", "long.mp3"}) {
        SCOPED_TRACE(name);
        SndPlay(file(name), QStringLiteral("S4"), 0, 0);
        const SndProgress start = SndChannelProgress(QStringLiteral("S4"));
        EXPECT_GT(start.ready, 0) << "the start is ready when play begins";
        // Two seconds is twice the usual lead, to allow for slack, yet far below the five minutes
        // of the wave file or the minute of the MP3.
        EXPECT_LE(start.ready, 2 * second);
        EXPECT_GT(listen(), 1000);
        const SndProgress later = SndChannelProgress(QStringLiteral("S4"));
        EXPECT_GT(later.played, 0);
        // Ready less played is what has been decoded and not yet mixed, which has to stay bounded
        // while the sound goes on.
        EXPECT_LE(later.ready - later.played, 2 * second);
        EXPECT_TRUE(Mix_Playing(3));
    }
}

// A delta time of 2^28 - 1 ticks after the first note: the song pauses for ten minutes (where
// it is cut), and that pause is never synthesized ahead.
TEST_F(SndApiTest, HugeDeltaTimeIsNotSynthesizedAhead)
{
    loadSoundFont();
    writeBytes(file("pause.mid"), MidiHugePause());
    SndPlay(file("pause.mid"), QStringLiteral("S2"), 0, 0);
    // At most a tenth of a second is ready when SndPlay returns, where a wave or MP3 file may have
    // up to two seconds.
    EXPECT_LE(SndChannelProgress(QStringLiteral("S2")).ready, MixerRate() / 10);
    EXPECT_GT(hear(1000), 1000) << "the first note";
    const SndProgress later = SndChannelProgress(QStringLiteral("S2"));
    // Equal counts mean that the song is synthesized as the mixer asks for it, with nothing held
    // in advance.
    EXPECT_EQ(later.ready, later.played);
    EXPECT_LT(later.played, 2 * MixerRate());
    EXPECT_TRUE(Mix_Playing(1)) << "the song goes on after its pause";
}

TEST_F(SndApiTest, AsynchronousPlayReturnsAtOnce)
{
    writeWave(file("tone.wav"), 2000);
    QElapsedTimer clock;
    clock.start();
    // The tone and the pause last 2000 ms each, so waiting for either would overrun the limit of
    // 100 ms. The pause has no effect when the play is not waited for.
    SndPlay(file("tone.wav"), QStringLiteral("S3"), 0, 2000);
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_TRUE(Mix_Playing(2));
}

TEST_F(SndApiTest, SynchronousWaitEndsWhenItsSoundIsReplaced)
{
    writeWave(file("long.wav"), 3000);
    writeWave(file("short.wav"), 100);
    // This runs inside the waiting SndPlay below, whose event loop fires the timer, and replaces
    // the sound on the same channel.
    QTimer::singleShot(200, [&] { SndPlay(file("short.wav"), QStringLiteral("S1"), 0, 0); });
    QElapsedTimer clock;
    clock.start();
    SndPlay(file("long.wav"), QStringLiteral("S1"), -1, 0);
    // The wait should end soon after 200 ms, or 300 if it lasted through the short tone as well;
    // holding on for the replaced sound's full length would take 3000.
    EXPECT_LT(clock.elapsed(), 1500);
}

} // namespace
} // namespace tarvelo
