// speech_test.cpp: kana readings, resampling, voice settings, and real speech heard on the mixer's output.
#include "sound/mixer.h"
#include "sound/mixer_feed.h"
#include "sound/snd_api.h"
#include "speech/dialog.h"
#include "speech/jtalk.h"
#include "speech/reading/jtalk_process.h"
#include "speech/reading/kana_reading.h"
#include "speech/resampler.h"
#include "speech/settings.h"
#include "speech/stream.h"
#include "speech/voice.h"
#include "speech/wave.h"
#include "tape/module.h"
#include "tape/services.h"

#include "common/cp932.h"
#include "common/etched_caption.h"
#include "common/hostile_stand_ins.h"
#include "common/ui_wait.h"
#include "options/option_store.h"
#include "sound/wave_fixture.h"

#include <espeak-ng/speak_lib.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace tarvelo {
namespace {

constexpr char kNoMei[] = "the Mei voice is not installed (scripts/setup; TARVELO_NO_VOICE)";

TEST(KanaReading, Table)
{
    const struct {
        const char16_t* text;
        const char16_t* reading;
    } cases[] = {
        {u"次は市役所前です", u"つぎわしやくしょまえです"},  // the particle は reads わ
        {u"お降りの方はお知らせください。", u"おおりのかたわおしらせください。"},
        {u"整理券をお取りください", u"せいりけんをおとりください"},
        {u"東京へ行きます", u"とうきょうえいきます"},
        {u"車内では", u"しゃないでわ"},
        {u"はなはだ", u"はなはだ"},                         // は inside a word of kana stays
        {u"運賃は２１０円です", u"うんちんわにひゃくじゅうえんです"},  // full-width digits are read as a number
        {u"このバスは", u"このバスわ"},                    // は after a katakana word
        {u"ＡＢＣバス停", u"ABCバスてい"},                 // katakana kept as it is
        {u"ﾊﾞｽ", u"バス"},                                 // half-width katakana made whole
        {u"①番のりば", u"いちばんのりば"},
        {u"Hello, world", u"Hello, world"},
        {u"😀前", u"😀まえ"},                               // outside EUC-JP: passed through
        {u"髙𠮷前", u"まえ"},                               // kanji without a reading are left out
        {u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(KanaReading(QString::fromUtf16(c.text)), QString::fromUtf16(c.reading));
    }
}

TEST(SpeechResampler, DoublesTheRateSmoothlyAcrossBlocks)
{
    std::vector<int16_t> in(100);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = int16_t(100 * i);
    std::vector<int16_t> whole, split;
    SpeechResampler(22050, 44100).run(in.data(), int(in.size()), whole);
    SpeechResampler blocks(22050, 44100);
    blocks.run(in.data(), 37, split);
    blocks.run(in.data() + 37, int(in.size()) - 37, split);
    EXPECT_EQ(whole.size(), 200u);
    EXPECT_EQ(whole, split);
    // Every other output sample falls halfway between two inputs.
    EXPECT_EQ(whole[2], 0);
    EXPECT_EQ(whole[3], 50);
    EXPECT_EQ(whole[199], 9850);
}

TEST(SpeechSettings, RoundTripAndRanges)
{
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(SpeechSettingsPath());
    EXPECT_EQ(LoadSpeechSettings(), DefaultSpeechSettings());
    SpeechSettings s;
    s.engine = SpeechKind::JTalk;
    s.htsVoice = QStringLiteral("/voices/ｍｅｉ.htsvoice");
    s.meiStyle = MeiStyle::Bashful;
    s.speed = 150;
    s.pitch = 30;
    s.volume = 70;
    SaveSpeechSettings(s);
    EXPECT_EQ(LoadSpeechSettings(), s);
    s.speed = 1000;
    s.volume = -5;
    SaveSpeechSettings(s);
    const SpeechSettings clamped = LoadSpeechSettings();
    EXPECT_EQ(clamped.speed, 200);
    EXPECT_EQ(clamped.volume, 0);
    QFile::remove(SpeechSettingsPath());
}

// Without the Mei voice, Open JTalk speaks only with a file of the user's own, and a user
// who chose nothing gets espeak-ng; with it, Open JTalk and Mei are what nothing chosen means.
TEST(SpeechSettings, DefaultsFollowTheMeiVoice)
{
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(SpeechSettingsPath());
    QTemporaryDir empty;
    SetMeiVoiceFolder(empty.path());
    SpeechSettings s;
    s.engine = SpeechKind::JTalk;
    EXPECT_FALSE(s.usesJTalk());
    EXPECT_EQ(LoadSpeechSettings().engine, SpeechKind::Espeak);
    s.htsVoice = QStringLiteral("a.htsvoice");
    EXPECT_TRUE(s.usesJTalk());
    SetMeiVoiceFolder({});
    if (!MeiInstalled())
        GTEST_SKIP() << kNoMei;
    EXPECT_EQ(LoadSpeechSettings().engine, SpeechKind::JTalk);
    EXPECT_EQ(LoadSpeechSettings().voiceFile(), MeiVoiceFile(MeiStyle::Normal));
    // A stored choice of espeak-ng stands.
    s.engine = SpeechKind::Espeak;
    SaveSpeechSettings(s);
    EXPECT_EQ(LoadSpeechSettings().engine, SpeechKind::Espeak);
    QFile::remove(SpeechSettingsPath());
}

TEST(SpeechJTalk, ArgumentsNeverGoThroughAShell)
{
    SpeechSettings s;
    s.htsVoice = QStringLiteral("/v/my voice;rm -rf.htsvoice");
    s.speed = 150;
    s.pitch = 60;
    EXPECT_EQ(JTalkArguments(QStringLiteral("/t/in.txt"), QStringLiteral("/t/out.wav"), s),
              (QStringList{"-x", kJTalkDictionary, "-m", "/v/my voice;rm -rf.htsvoice", "-r", "1.5", "-fm", "2",
                           "-ow", "/t/out.wav", "/t/in.txt"}));
}

TEST(SpeechDialog, ControlsGiveTheSettings)
{
    SpeechSettings s;
    s.engine = SpeechKind::JTalk;
    s.htsVoice = QStringLiteral("/v/a.htsvoice");
    s.speed = 80;
    s.pitch = 70;
    s.volume = 40;
    SpeechDialog dialog(s);
    EXPECT_EQ(dialog.settings(), s);
    QSignalSpy tried(&dialog, &SpeechDialog::tryRequested);
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("試聴"))
            button->click();
    ASSERT_EQ(tried.count(), 1);
    EXPECT_EQ(tried.at(0).at(0).value<SpeechSettings>(), s);
}

// The voice's credit is a disabled caption, etched as in every dialog of the program.
TEST(SpeechDialog, CreditReadsAsAnEtchedCaption)
{
    SpeechDialog dialog{SpeechSettings{}};
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QList<QLabel*> disabled;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->isEnabled())
            disabled << label;
    ASSERT_EQ(disabled.size(), 1);
    EXPECT_TRUE(test::IsEtchedCaption(test::CaptionPicture(*disabled[0])));
}

// A mono 16-bit wave file of a 440 Hz tone.
void writeTone(const QString& path, int rate, int ms)
{
    ASSERT_TRUE(WriteWave(path, SineTone(rate, ms, 8000), rate));
}

// The mixer's output, heard through the tap: the loudest sample since the last look.
class Listener {
public:
    Listener()
    {
        id_ = MixerAddTap([this](const int16_t* samples, int count) {
            int peak = peak_.load();
            for (int i = 0; i < count; ++i)
                peak = std::max(peak, std::abs(int(samples[i])));
            peak_ = peak;
        });
    }
    ~Listener() { MixerRemoveTap(id_); }

    int take() { return peak_.exchange(0); }

    // Waits until the output carries sound louder than level, or the time is up.
    bool waitForSound(int ms, int level = 500)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            if (take() > level)
                return true;
            QTest::qWait(5);
        }
        return false;
    }

private:
    int id_ = 0;
    std::atomic<int> peak_{0};
};

// The mixer's output buffer by buffer: the loudest sample of each.
class BufferListener {
public:
    BufferListener()
    {
        id_ = MixerAddTap([this](const int16_t* samples, int count) {
            int peak = 0;
            for (int i = 0; i < count; ++i)
                peak = std::max(peak, std::abs(int(samples[i])));
            const std::lock_guard guard(lock_);
            peaks_.push_back(peak);
        });
    }
    ~BufferListener() { MixerRemoveTap(id_); }

    std::vector<int> peaks() const
    {
        const std::lock_guard guard(lock_);
        return peaks_;
    }

private:
    int id_ = 0;
    mutable std::mutex lock_;
    std::vector<int> peaks_;
};

// The open_jtalk processes this test program has started and not yet reaped (zombies count),
// by process id.
QStringList synthesisProcessIds()
{
    QStringList ids;
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromUtf8(stat.readAll());
        const qsizetype close = line.lastIndexOf(u')');
        const QString name = line.mid(line.indexOf(u'(') + 1, close - line.indexOf(u'(') - 1);
        const QStringList rest = line.mid(close + 2).split(u' ');
        if (name == QStringLiteral("open_jtalk") && rest.size() > 1 && rest[1] == self)
            ids << pid;
    }
    return ids;
}

int synthesisProcesses()
{
    return int(synthesisProcessIds().size());
}

// The arguments process `pid` was started with.
QStringList commandLineOf(const QString& pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
    arguments.removeLast(); // after the last argument's end
    return arguments;
}

// A one-entry announcement file in folder.
void writeScript(const QString& folder, const QString& route, const QString& text)
{
    QFile file(folder + u'/' + route + QStringLiteral("tp.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*toCp932(text) + ",0,0\r\n");
}

class Speech : public testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(SpeechSettingsPath());
        // Heard through the tap only, even on a machine with a sound card.
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
        ASSERT_TRUE(MixerOpen());
        ASSERT_TRUE(dir.isValid());
        SetTapeServices(DefaultTapeServices());
        TapeInit();
        ASSERT_TRUE(VoiceAvailable()) << "espeak-ng with its Japanese voice did not load";
    }
    void TearDown() override
    {
        TapeRelease();
        SndCloseAll();
        Options().reset();
        SetMeiVoiceFolder({});
        QFile::remove(SpeechSettingsPath());
    }

    QTemporaryDir dir;
};

// The voice is picked by its file, not looked up by name among every language's.
TEST_F(Speech, EspeakIsSetToItsJapaneseVoice)
{
    const espeak_VOICE* voice = espeak_GetCurrentVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_STREQ(voice->name, "Japanese");
    ASSERT_NE(voice->languages, nullptr); // a priority byte, then the language
    EXPECT_STREQ(voice->languages + 1, "ja");
}

TEST_F(Speech, KanjiAnnouncementIsHeardAndStopCutsIt)
{
    writeScript(dir.path(), QStringLiteral("9"), QStringLiteral("次は市役所前です。お降りの方はお知らせください。"));
    TapeLoad(dir.path() + u'/', QStringLiteral("9"));
    ASSERT_EQ(TapeCount(), 1);
    // The always-play pre-announcement sound through the real player, to its end first.
    const QString chime = dir.filePath(QStringLiteral("chime.wav"));
    writeTone(chime, 22050, 100);
    Options().setText(u"txtSelectSound(3)", chime);

    Listener listener;
    TapeNext();
    EXPECT_TRUE(SndIsOpen(QStringLiteral("S3")));
    listener.take(); // the chime; what follows is speech
    ASSERT_TRUE(listener.waitForSound(2000));

    TapeStop();
    QTest::qWait(60); // what had already left the mixer
    listener.take();
    QTest::qWait(300);
    EXPECT_EQ(listener.take(), 0);
}

// The engine itself: speaking until its audio has played out, then quiet.
TEST_F(Speech, StatusFollowsTheSpeech)
{
    auto engine = CurrentTapeServices().createEngine();
    ASSERT_TRUE(engine);
    EXPECT_FALSE(engine->status());
    Listener listener;
    engine->speak(QStringLiteral("整理券をお取りください"));
    EXPECT_TRUE(engine->status());
    ASSERT_TRUE(listener.waitForSound(2000));
    EXPECT_TRUE(engine->status());
    QDeadlineTimer deadline(10000);
    while (engine->status() && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_FALSE(engine->status());

    engine->speak(QStringLiteral("次は終点です"));
    engine->stop();
    EXPECT_FALSE(engine->status());
    // A stop while nothing is spoken changes nothing.
    engine->stop();
    EXPECT_FALSE(engine->status());
}

TEST_F(Speech, WaveFilePlaysOnTheSpeechChannel)
{
    const QString path = dir.filePath(QStringLiteral("out.wav"));
    writeTone(path, 48000, 250);
    Listener listener;
    const std::optional<SpeechWave> wave = ReadSpeechWave(path);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->rate, 48000);
    SpeechStream& stream = SpeechStream::instance();
    const uint64_t take = stream.begin(wave->rate);
    ASSERT_TRUE(stream.push(take, wave->samples.data(), int(wave->samples.size())));
    EXPECT_TRUE(listener.waitForSound(1000, 4000));
    stream.halt();
    EXPECT_FALSE(ReadSpeechWave(dir.filePath(QStringLiteral("missing.wav"))));
}

TEST_F(Speech, OpenJTalkFailingEndsQuietly)
{
    QFile bad(dir.filePath(QStringLiteral("bad.htsvoice")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a voice");
    bad.close();
    SpeechSettings s;
    s.engine = SpeechKind::JTalk;
    s.htsVoice = bad.fileName();
    JTalkVoice voice;
    Listener listener;
    voice.speak(QStringLiteral("次は終点です"), s);
    EXPECT_TRUE(voice.speaking());
    QDeadlineTimer deadline(10000);
    while (voice.speaking() && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_FALSE(voice.speaking());
    EXPECT_EQ(listener.take(), 0);
}

// Speaks with the settings: the speech is heard (louder than level), and a stop ends it.
void expectHeardThenStopped(SpeechVoice& voice, const SpeechSettings& s, int level)
{
    Listener listener;
    voice.speakWith(SpeechDialog::kTryText, s);
    EXPECT_TRUE(voice.status());
    EXPECT_TRUE(listener.waitForSound(3000, level));
    voice.stop();
    EXPECT_FALSE(voice.status());
}

// A missing voice file, or a pipe, a device or a folder in its place (open_jtalk would wait on
// a pipe until its timeout): the default voice speaks at once.
TEST_F(Speech, UnusableOpenJTalkVoiceLeavesTheDefaultVoiceSpeaking)
{
    std::unique_ptr<SpeechVoice> voice = SpeechVoice::create();
    ASSERT_TRUE(voice);
    SpeechSettings s;
    s.engine = SpeechKind::JTalk;
    {
        SCOPED_TRACE("a missing file");
        s.htsVoice = dir.filePath(QStringLiteral("gone.htsvoice"));
        expectHeardThenStopped(*voice, s, 500);
    }
    for (const auto& special : test::kSpecials) {
        if (special.kind == test::Special::Sparse)
            continue; // a regular file: open_jtalk is given it and refuses it itself
        SCOPED_TRACE(special.name);
        s.htsVoice = test::MakeSpecial(dir, QString::fromLatin1(special.file), special.kind);
        expectHeardThenStopped(*voice, s, 500);
    }
}

TEST_F(Speech, OpenJTalkWithMeiIsHeardOnTheSpeechChannel)
{
    if (!MeiInstalled())
        GTEST_SKIP() << kNoMei;
    SpeechSettings s;
    s.engine = SpeechKind::JTalk;
    std::unique_ptr<SpeechVoice> voice = SpeechVoice::create(s);
    ASSERT_TRUE(voice);
    expectHeardThenStopped(*voice, s, 2000);
}

// "■" in the middle of a long announcement, while the next sentence is being made: the
// speech ends within one audio buffer and no synthesis process is left, not even unreaped.
TEST_F(Speech, StopEndsALongAnnouncementAtOnce)
{
    if (!MeiInstalled())
        GTEST_SKIP() << kNoMei;
    QString text;
    for (int i = 0; i < 6; ++i)
        text += QStringLiteral("次は、市役所前です。お降りの方はお知らせください。");
    writeScript(dir.path(), QStringLiteral("7"), text);
    TapeLoad(dir.path() + u'/', QStringLiteral("7"));
    ASSERT_EQ(TapeCount(), 1);
    BufferListener listener;
    Listener heard;
    TapeNext();
    // Open JTalk is the default engine with the voice installed; the first sentence plays
    // while the second is made.
    QDeadlineTimer deadline(5000);
    bool playingWhileMaking = false;
    while (!deadline.hasExpired() && !(playingWhileMaking = heard.take() > 500 && synthesisProcesses() > 0))
        QTest::qWait(2);
    ASSERT_TRUE(playingWhileMaking);
    TapeStop();
    const size_t stoppedAt = listener.peaks().size();
    EXPECT_EQ(synthesisProcesses(), 0);
    QTest::qWait(300);
    const std::vector<int> peaks = listener.peaks();
    ASSERT_GT(peaks.size(), stoppedAt + 2);
    for (size_t i = stoppedAt + 1; i < peaks.size(); ++i)
        EXPECT_EQ(peaks[i], 0) << "buffer " << i - stoppedAt << " after the stop";
}

// A long announcement, with each engine: while it plays, what is queued ahead stays within the
// stream's few seconds (and, for Open JTalk, the sentence made whole on top of them), though
// more than that has played. A stop mid-way empties the queue and ends the synthesis, and
// the engine speaks again at once.
TEST_F(Speech, LongAnnouncementIsMadeOnlyALittleAheadOfItsPlaying)
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("次は、市役所前です。お降りの方はお知らせください。");
    const struct {
        SpeechKind engine;
        int slackMs; // beyond SpeechStream::kAheadMs
        const char* name;
    } cases[] = {
        {SpeechKind::Espeak, 100, "espeak-ng"}, // one block of its output
        {SpeechKind::JTalk, 3000, "Open JTalk"}, // one sentence
    };
    SpeechStream& stream = SpeechStream::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.engine == SpeechKind::JTalk && !MeiInstalled())
            continue;
        SpeechSettings s = DefaultSpeechSettings();
        s.engine = c.engine;
        std::unique_ptr<SpeechVoice> voice = SpeechVoice::create(s);
        ASSERT_TRUE(voice);
        std::atomic<int64_t> frames{0}; // of output: the playback's clock
        const int tap = MixerAddTap([&](const int16_t*, int count) { frames += count / 2; });
        voice->speak(text);
        const int64_t second = MixerRate();
        const int64_t bound = second * (SpeechStream::kAheadMs + c.slackMs) / 1000;
        int64_t most = 0;
        UiWait(30000, [&] {
            most = std::max(most, stream.queued(stream.currentTake()));
            return frames > bound + second;
        });
        EXPECT_GT(frames, bound + second);
        EXPECT_LE(most, bound) << "frames queued ahead of what plays";
        EXPECT_GT(most, second * SpeechStream::kAheadMs / 1000 / 2) << "the synthesis fell behind";
        EXPECT_GT(stream.queued(stream.currentTake()), 0) << "the announcement should still be playing";

        voice->stop();
        EXPECT_EQ(stream.queued(stream.currentTake()), 0);
        EXPECT_FALSE(voice->status());
        EXPECT_EQ(synthesisProcesses(), 0);
        Listener listener;
        voice->speak(QStringLiteral("次は終点です"));
        EXPECT_TRUE(listener.waitForSound(2000)) << "the stopped synthesis still holds the engine";
        voice->stop();
        MixerRemoveTap(tap);
    }
}

// Prepared, Open JTalk keeps one open_jtalk waiting, with the voice settings, while no
// announcement is being made: it makes nothing and is heard nothing until an announcement gives
// it its first piece; another waits once that announcement is made, and once a stop has
// returned. A stop leaves none of the announcement's running; the voice's end leaves none.
TEST_F(Speech, PreparedOpenJTalkWaitsForTheNextAnnouncement)
{
    if (!MeiInstalled())
        GTEST_SKIP() << kNoMei;
    SpeechSettings s = DefaultSpeechSettings();
    s.engine = SpeechKind::Espeak;
    std::unique_ptr<SpeechVoice> voice = SpeechVoice::create(s);
    ASSERT_TRUE(voice);
    voice->prepare();
    EXPECT_EQ(synthesisProcesses(), 0) << "espeak-ng needs no process";

    s.engine = SpeechKind::JTalk;
    voice->setSettings(s);
    const QStringList waiting = synthesisProcessIds();
    ASSERT_EQ(waiting.size(), 1);
    Listener listener;
    QTest::qWait(300);
    EXPECT_EQ(listener.take(), 0) << "the waiting run was heard";
    EXPECT_EQ(synthesisProcessIds(), waiting) << "the waiting run ended by itself";

    voice->speak(QStringLiteral("次は終点です"));
    EXPECT_EQ(synthesisProcessIds(), waiting) << "the first piece went to a new run";
    EXPECT_TRUE(listener.waitForSound(5000));
    UiWait(10000, [&] { return !voice->status(); });
    const QStringList next = synthesisProcessIds();
    ASSERT_EQ(next.size(), 1) << "none waits once the announcement is made";
    EXPECT_NE(next, waiting);

    s.speed = 150;
    voice->setSettings(s);
    const QStringList faster = synthesisProcessIds();
    ASSERT_EQ(faster.size(), 1);
    EXPECT_TRUE(commandLineOf(faster[0]).join(u' ').contains(QStringLiteral("-r 1.5"))) << commandLineOf(faster[0]).join(u' ').toStdString();

    QString text;
    for (int i = 0; i < 6; ++i)
        text += QStringLiteral("次は、市役所前です。お降りの方はお知らせください。");
    voice->speak(text);
    EXPECT_TRUE(listener.waitForSound(5000));
    voice->stop();
    EXPECT_EQ(synthesisProcesses(), 0);
    UiWait(1000, [] { return synthesisProcesses() == 1; });
    EXPECT_EQ(synthesisProcesses(), 1) << "none waits after the stop";
    voice.reset();
    EXPECT_EQ(synthesisProcesses(), 0);
}

// The speech channel holds the audio device open while a take plays, through a gap between
// its sentences, and lets it close once the take is finished and has played out.
TEST_F(Speech, DeviceClosesOnceTheSpeechHasPlayedOut)
{
    SpeechStream& stream = SpeechStream::instance();
    const std::vector<int16_t> tone = SineTone(22050, 300, 8000);
    const uint64_t take = stream.begin(22050);
    ASSERT_TRUE(stream.push(take, tone.data(), int(tone.size())));
    UiWait(5000, [&] { return !stream.playing(take); });
    EXPECT_TRUE(MixerPlaying(kSpeechChannel)) << "a gap before the next sentence ends the speech";
    ASSERT_TRUE(stream.push(take, tone.data(), int(tone.size())));
    stream.finish(take);
    UiWait(10000, [] { return MixerRate() == 0; });
    EXPECT_EQ(MixerRate(), 0) << "the device stays open after the speech";
    EXPECT_FALSE(stream.playing(take)) << "the device closed with speech still to play";
}

// The longest run of quiet 10 ms windows between the speech's first sound and its last.
int longestInnerSilenceMs(const std::vector<int16_t>& samples, int rate)
{
    const size_t window = size_t(rate) / 100;
    std::vector<bool> loud;
    for (size_t at = 0; at < samples.size(); at += window) {
        const auto end = samples.begin() + std::ptrdiff_t(std::min(samples.size(), at + window));
        loud.push_back(std::any_of(samples.begin() + std::ptrdiff_t(at), end, [](int16_t v) { return std::abs(int(v)) > 64; }));
    }
    int longest = 0;
    int run = 0;
    bool started = false;
    for (const bool l : loud) {
        if (l)
            longest = started ? std::max(longest, run) : longest;
        started = started || l;
        run = l ? 0 : run + 1;
    }
    return longest * 10;
}

// The first sentence is made in two pieces, cut at its comma; where they meet, the silence is
// no longer than the comma's pause when open_jtalk says the sentence whole, at any speed.
TEST(SpeechJTalk, SentenceCutAtItsCommaJoinsWithinItsPause)
{
    if (!MeiInstalled())
        GTEST_SKIP() << kNoMei;
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString text = QStringLiteral("整理券をお取りください、バスは発車します。");
    for (const int speed : {100, 130, 200}) {
        SCOPED_TRACE(speed);
        SpeechSettings s = DefaultSpeechSettings();
        s.engine = SpeechKind::JTalk;
        s.speed = speed;
        std::vector<int16_t> pieces;
        int rate = 0;
        ASSERT_TRUE(JTalkSynthesize(text, s, [&](int r, const int16_t* samples, int count) {
            rate = r;
            pieces.insert(pieces.end(), samples, samples + count);
            return true;
        }));
        const QString textFile = work.filePath(QStringLiteral("whole.txt"));
        const QString waveFile = work.filePath(QStringLiteral("whole.wav"));
        ASSERT_TRUE(WriteJTalkText(textFile, text));
        QProcess whole;
        StartJTalk(whole, JTalkArguments(textFile, waveFile, s));
        ASSERT_TRUE(whole.waitForFinished(60000));
        const std::optional<SpeechWave> wave = ReadSpeechWave(waveFile);
        ASSERT_TRUE(wave);
        ASSERT_EQ(wave->rate, rate);
        const int pause = longestInnerSilenceMs(wave->samples, wave->rate);
        EXPECT_GT(pause, 0) << "the whole sentence pauses at its comma";
        EXPECT_LE(longestInnerSilenceMs(pieces, rate), pause);
    }
}

// Without the voice, nothing chosen means espeak-ng; a stored choice of Open JTalk with Mei
// falls back to espeak-ng too. Either way the announcement is heard.
TEST_F(Speech, WithoutTheVoiceEspeakSpeaks)
{
    QTemporaryDir noVoice;
    SetMeiVoiceFolder(noVoice.path());
    writeScript(dir.path(), QStringLiteral("8"), QStringLiteral("次は、終点です。"));
    for (bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "Open JTalk chosen" : "nothing chosen");
        if (chosen) {
            SpeechSettings s;
            s.engine = SpeechKind::JTalk;
            SaveSpeechSettings(s);
        }
        EXPECT_EQ(LoadSpeechSettings().usesJTalk(), false);
        TapeInit();
        ASSERT_TRUE(VoiceAvailable());
        TapeLoad(dir.path() + u'/', QStringLiteral("8"));
        Listener listener;
        TapeNext();
        EXPECT_TRUE(listener.waitForSound(2000));
        TapeStop();
        TapeRelease();
    }
}

} // namespace
} // namespace tarvelo
