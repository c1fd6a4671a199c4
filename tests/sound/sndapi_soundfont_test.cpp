// sndapi_soundfont_test.cpp: the soundfont loads once, in the background, when a MIDI sound is first wanted.
// Each case needs a run in which nothing has asked for the soundfont yet; CTest gives every case one.
#include "sound/option_watch.h"

#include "options/option_store.h"
#include "sound/midi_bytes.h"
#include "sound/sndapi_fixture.h"

#include <QElapsedTimer>
#include <QTimer>

#include <SDL_mixer.h>

namespace tarvelo {
namespace {

class SoundFont : public SndApiFixture {
protected:
    void SetUp() override
    {
        SndApiFixture::SetUp();
        if (SndSoundFontState() != SndFontState::Unasked)
            GTEST_SKIP() << "needs a run of its own";
        writeBytes(file("note.mid"), MidiNote());
    }

    void TearDown() override
    {
        // Nothing is left loading when the run ends.
        UiWait(30000, [] { return SndSoundFontState() != SndFontState::Loading; });
        SndApiFixture::TearDown();
    }
};

TEST_F(SoundFont, FirstMidiPlayReturnsAtOnceAndStartsWhenItHasLoaded)
{
    SndPlay(file("note.mid"), QStringLiteral("S1"), 0, 0);
    EXPECT_EQ(SndSoundFontState(), SndFontState::Loading) << "SndPlay waited for the soundfont";
    EXPECT_TRUE(SndIsOpen(QStringLiteral("S1")));
    EXPECT_TRUE(Mix_Playing(0));
    loadSoundFont();
    EXPECT_GT(hear(1000), 1000);
}

TEST_F(SoundFont, SongReplacedOrClosedWhileItLoadsIsNeverHeard)
{
    writeWave(file("silent.wav"), 3000, 0);
    writeBytes(file("junk.mid"), "not a song at all");
    SndPlay(file("note.mid"), QStringLiteral("S1"), 0, 0);
    SndPlay(file("note.mid"), QStringLiteral("S2"), 0, 0);
    SndPlay(file("silent.wav"), QStringLiteral("S1"), 0, 0);
    SndPlay(file("junk.mid"), QStringLiteral("S2"), 0, 0); // closes the channel
    ASSERT_FALSE(SndIsOpen(QStringLiteral("S2")));
    loadSoundFont();
    EXPECT_LT(listen(), 50);
}

// The interface keeps running while a synchronous song waits for its soundfont, and the
// song then plays to its end before SndPlay returns.
TEST_F(SoundFont, SynchronousMidiPlayWaitsForItThenPlaysToItsEnd)
{
    int ticks = 0;
    bool busy = true;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        ++ticks;
        busy = busy && UiWaits().busy();
    });
    repaint.start(20);
    QElapsedTimer clock;
    clock.start();
    SndPlay(file("note.mid"), QStringLiteral("S3"), -1, 0);
    EXPECT_EQ(SndSoundFontState(), SndFontState::Ready);
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_FALSE(Mix_Playing(2));
    EXPECT_GT(ticks, 5);
    EXPECT_TRUE(busy) << "user input was let in during the wait";
}

TEST_F(SoundFont, WatchedOptionsLoadItOnlyForAMidiSound)
{
    writeWave(file("chime.wav"), 100);
    OptionStore options;
    options.setText(u"txtSelectSound(0)", file("chime.wav"));
    options.setText(u"txtSelectSound(7)", file("absent.mid"));
    SndWatchOptions(options);
    for (const QString& sound : {file("chime.wav"), file("absent.mid"), file("note.mid ")}) {
        options.setText(u"txtSelectSound(8)", sound);
        EXPECT_EQ(SndSoundFontState(), SndFontState::Unasked) << sound.toStdString();
    }
    options.setText(u"txtSelectSound(10)", file("note.mid"));
    EXPECT_NE(SndSoundFontState(), SndFontState::Unasked);
}

QStringList g_warnings;

TEST_F(SoundFont, MidiSoundAlreadySetLoadsItWhenWatchingStarts)
{
    OptionStore options;
    options.setText(u"txtSelectSound(3)", file("note.mid"));
    EXPECT_EQ(SndSoundFontState(), SndFontState::Unasked);
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        g_warnings.push_back(text);
    });
    SndWatchOptions(options);
    qInstallMessageHandler(previous);
    EXPECT_NE(SndSoundFontState(), SndFontState::Unasked);
    EXPECT_TRUE(g_warnings.isEmpty()) << "watching asked for options that do not exist: "
                                      << g_warnings.join(u' ').toStdString();
}

} // namespace
} // namespace tarvelo
