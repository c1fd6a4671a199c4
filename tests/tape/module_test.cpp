// module_test.cpp: mdlM_Tape's availability, loading and stepping, with the sound and speech calls recorded.
#include "tape/group.h"
#include "tape/module.h"
#include "tape/services.h"

#include "common/bounded_child.h"
#include "common/hostile_stand_ins.h"
#include "options/option_store.h"
#include "speech/reading/reading_file.h"
#include "tape/file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvelo {
namespace {

struct SoundCall {
    QString path;
    QString channel;
    int16_t wait;
    bool operator==(const SoundCall&) const = default;
};

// What the module asked of the sound player and the engine, in order.
struct Calls {
    std::vector<SoundCall> sounds;
    std::vector<QString> spoken;
    int stops = 0;
    int engines = 0;
    int prepares = 0;
    std::vector<std::shared_ptr<const ReadingDictionary>> readings; // each setAuthorReadings
};

class RecordingEngine final : public SpeechEngine {
public:
    explicit RecordingEngine(Calls& calls) : calls_(calls) {}
    void speak(const QString& text) override { calls_.spoken.push_back(text); }
    void stop() override { ++calls_.stops; }
    bool status() const override { return false; }
    void settingsDialog(QWidget*, const QString&) override {}
    void setAuthorReadings(std::shared_ptr<const ReadingDictionary> r) override { calls_.readings.push_back(std::move(r)); }
    void prepare() override { ++calls_.prepares; }

private:
    Calls& calls_;
};

class TapeModule : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        Options().reset();
        Options().setText(u"txtSelectSound(3)", QStringLiteral("always.wav"));
        Options().setText(u"txtSelectSound(4)", QStringLiteral("flag1.wav"));
        Options().setText(u"txtSelectSound(5)", QStringLiteral("flag2.wav"));
        Options().setText(u"txtSelectSound(6)", QStringLiteral("flag3.wav"));
        install("Debian GNU/Linux 12 (bookworm)", true);
        TapeInit();
    }

    void TearDown() override
    {
        TapeRelease();
        SetTapeServices(DefaultTapeServices());
        Options().reset();
    }

    void install(const QByteArray& os, bool engineLoads)
    {
        SetTapeServices(TapeServices{
            [os] { return os; },
            [this](const QString& path, const QString& channel, int16_t wait, int16_t) {
                calls.sounds.push_back({path, channel, wait});
            },
            [this, engineLoads]() -> std::unique_ptr<SpeechEngine> {
                ++calls.engines;
                return engineLoads ? std::make_unique<RecordingEngine>(calls) : nullptr;
            }});
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Loads a script whose entries are "t1", "t2", … with the given flags and links 0.
    void loadFlags(const std::vector<int>& flags)
    {
        QByteArray bytes;
        for (size_t i = 0; i < flags.size(); ++i)
            bytes += "t" + QByteArray::number(int(i + 1)) + ",0," + QByteArray::number(flags[i]) + "\r\n";
        write(QStringLiteral("7tp.csv"), bytes);
        TapeLoad(folder, QStringLiteral("7"));
        ASSERT_EQ(TapeCount(), int(flags.size()));
    }

    QTemporaryDir dir;
    QString folder;
    Calls calls;
};

TEST_F(TapeModule, EngineMakesTheGroupUsableButButtonsWaitForAScript)
{
    EXPECT_TRUE(VoiceAvailable());
    EXPECT_TRUE(TapeGroupState().enabled());
    EXPECT_EQ(TapeGroupState().caption(), QStringLiteral("音合使用可"));
    TapeLoad(folder, QStringLiteral("404")); // no file for this route
    EXPECT_FALSE(TapeGroupState().enabled());
    loadFlags({0});
    EXPECT_TRUE(TapeGroupState().enabled());
    EXPECT_TRUE(TapeGroupState().buttonsEnabled());
}

// A route whose script loads gets the engine ready for its announcements; one without, or with
// a script that cannot be read, does not.
TEST_F(TapeModule, LoadingAScriptPreparesTheEngine)
{
    TapeLoad(folder, QStringLiteral("404"));
    write(QStringLiteral("8tp.csv"), QByteArrayLiteral("t1,0,x\r\n"));
    TapeLoad(folder, QStringLiteral("8"));
    EXPECT_EQ(calls.prepares, 0);
    loadFlags({0});
    EXPECT_EQ(calls.prepares, 1);
}

// Each route's loading hands the engine the readings.csv of its folder, or none.
TEST_F(TapeModule, LoadingHandsTheAuthorsReadingsToTheEngine)
{
    write(QStringLiteral("readings.csv"), QStringLiteral("長尾,ながお\n").toUtf8());
    loadFlags({0});
    ASSERT_EQ(calls.readings.size(), 1u);
    ASSERT_TRUE(calls.readings[0]);
    EXPECT_EQ(calls.readings[0]->reading(QStringLiteral("長尾")), QStringLiteral("ながお"));
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("readings.csv")));
    loadFlags({0});
    ASSERT_EQ(calls.readings.size(), 2u);
    EXPECT_FALSE(calls.readings[1]);
}

TEST_F(TapeModule, NoEngineOrVistaMeansUnavailable)
{
    for (const auto& [os, engineLoads, enginesTried] :
         {std::tuple{QByteArray("Linux"), false, 1}, std::tuple{QByteArray("Windows Vista"), true, 0}}) {
        SCOPED_TRACE(os.constData());
        calls = {};
        install(os, engineLoads);
        TapeInit();
        EXPECT_EQ(calls.engines, enginesTried);
        EXPECT_FALSE(VoiceAvailable());
        EXPECT_FALSE(TapeGroupState().enabled());
        EXPECT_EQ(TapeGroupState().caption(), QStringLiteral("音合使用不可"));
    }
}

TEST_F(TapeModule, ScriptLoadsWithoutEnablingAnUnavailableGroup)
{
    install("Linux", false);
    TapeInit();
    loadFlags({0, 0});
    EXPECT_FALSE(TapeGroupState().enabled());
    TapeNext();
    EXPECT_EQ(TapePos(), 1);
    EXPECT_TRUE(calls.spoken.empty());
}

TEST_F(TapeModule, VistaLeavesTheTableUntouched)
{
    loadFlags({1, 2, 3});
    TapeNext();
    install("Windows Vista", true);
    write(QStringLiteral("8tp.csv"), "x,0,0\r\n");
    TapeLoad(folder, QStringLiteral("8"));
    EXPECT_EQ(TapeCount(), 3);
    EXPECT_EQ(TapePos(), 1);
    EXPECT_EQ(TapeFlag(2), 2);
}

TEST_F(TapeModule, EachLoadReplacesTheTable)
{
    loadFlags({1, 2, 3});
    TapeNext();
    TapeNext();
    loadFlags({3, 1});
    EXPECT_EQ(TapePos(), 0);
    EXPECT_EQ(TapeFlag(1), 3);
    EXPECT_EQ(TapeFlag(3), 0); // beyond the new count
}

TEST_F(TapeModule, FailuresKeepWhatTheyShould)
{
    write(QStringLiteral("1tp.csv"), "a,1,1\r\nb,0,2\r\nc,1,3\r\n");
    TapeLoad(folder, QStringLiteral("1"));
    TapeNext();
    TapeNext();

    // A missing file keeps the table, the count and the position.
    TapeLoad(folder, QStringLiteral("2"));
    EXPECT_EQ(TapeCount(), 3);
    EXPECT_EQ(TapePos(), 2);
    EXPECT_EQ(TapeText(3), QStringLiteral("c"));
    EXPECT_FALSE(TapeGroupState().enabled());

    // A number outside 16 bits on line 3 of 4: the new count, the records before it, and the
    // position on the failed record.
    write(QStringLiteral("3tp.csv"), "p,1,0\r\nq,0,1\r\nr,0,70000\r\ns,0,0\r\n");
    TapeLoad(folder, QStringLiteral("3"));
    EXPECT_EQ(TapeCount(), 4);
    EXPECT_EQ(TapePos(), 3);
    EXPECT_EQ(TapeText(2), QStringLiteral("q"));
    EXPECT_EQ(TapeLink(1), 1);
    EXPECT_EQ(TapeText(4), QString());
    EXPECT_FALSE(TapeGroupState().enabled());
}

TEST_F(TapeModule, ForwardStepsStopAtTheEnd)
{
    loadFlags({0, 0, 0});
    for (int i = 0; i < 4; ++i)
        TapeNext();
    EXPECT_EQ(calls.spoken, (std::vector<QString>{"t1", "t2", "t3"}));
    EXPECT_EQ(TapePos(), 3);
    EXPECT_EQ(calls.sounds.size(), 3u); // the always-play sound, once per spoken entry
}

TEST_F(TapeModule, BackStepFromTheStartMovesToOneInSilence)
{
    loadFlags({1, 2, 3});
    TapeBack();
    EXPECT_EQ(TapePos(), 1);
    EXPECT_TRUE(calls.spoken.empty());
    EXPECT_TRUE(calls.sounds.empty());
    TapeNext();
    EXPECT_EQ(calls.spoken, (std::vector<QString>{"t2"}));
}

TEST_F(TapeModule, EmptyScriptSteps)
{
    loadFlags({});
    TapeNext();
    EXPECT_EQ(TapePos(), 0);
    TapeBack();
    EXPECT_EQ(TapePos(), 1);
    EXPECT_TRUE(calls.spoken.empty());
}

TEST_F(TapeModule, PreAnnouncementSounds)
{
    loadFlags({2, 2, 5});
    // Always-play is the start-up choice: a forward step plays txtSelectSound(3) on S3 whatever the flag.
    TapeNext();
    TapeNext();
    TapeNext();
    // A back step goes by the flag, on S2, even with always-play selected.
    TapeBack();
    // Asynchronous play, and the flag choice for forward steps; flag 5 sounds nothing.
    Options().setState(u"Option7(1)", -1);
    Options().setState(u"Option2(3)", -1);
    TapeNext();
    TapeBack();
    TapeBack();
    const std::vector<SoundCall> expected{
        {"always.wav", "S3", -1}, {"always.wav", "S3", -1}, {"always.wav", "S3", -1},
        {"flag2.wav", "S2", -1},
        {"flag2.wav", "S2", 0}, {"flag2.wav", "S2", 0}}; // the forward step onto entry 3 has flag 5
    EXPECT_EQ(calls.sounds, expected);
    EXPECT_EQ(calls.spoken, (std::vector<QString>{"t1", "t2", "t3", "t2", "t3", "t2", "t1"}));
}

TEST_F(TapeModule, SpeakingStopsThePreviousSpeechFirst)
{
    loadFlags({0, 0});
    TapeSpeak(2);
    EXPECT_EQ(calls.stops, 1);
    EXPECT_EQ(calls.spoken, (std::vector<QString>{"t2"}));
    TapeSpeak(3); // outside the script
    TapeSpeak(0);
    EXPECT_EQ(calls.spoken.size(), 1u);
    TapeStop();
    EXPECT_EQ(calls.stops, 2);
}

TEST_F(TapeModule, FileNameMatchesWithoutRegardToCase)
{
    write(QStringLiteral("123Tp.CSV"), "a,1,2\r\n");
    TapeLoad(folder, QStringLiteral("123"));
    EXPECT_EQ(TapeCount(), 1);
    EXPECT_EQ(TapeFlag(1), 2);
    // The exact name wins over another spelling.
    write(QStringLiteral("123tp.csv"), "a,0,0\r\nb,0,0\r\n");
    TapeLoad(folder, QStringLiteral("123"));
    EXPECT_EQ(TapeCount(), 2);
}

TEST_F(TapeModule, LinkAndFlagOutsideTheScriptAreZero)
{
    write(QStringLiteral("5tp.csv"), "a,1,3\r\n");
    TapeLoad(folder, QStringLiteral("5"));
    EXPECT_EQ(TapeLink(1), 1);
    EXPECT_EQ(TapeFlag(1), 3);
    for (int k : {-1, 0, 2}) {
        EXPECT_EQ(TapeLink(k), 0);
        EXPECT_EQ(TapeFlag(k), 0);
    }
}

// Nothing that stands in the announcement file's place holds the route setting or floods it:
// it fails as a missing file does, and the next route's script loads.
TEST_F(TapeModule, SpecialFilesAreRefusedAndTheNextScriptLoads)
{
    test::ExpectBounded([this] {
        loadFlags({1, 2});
        for (const auto& special : test::kSpecials) {
            SCOPED_TRACE(special.name);
            const QString route = QStringLiteral("9%1").arg(int(special.kind));
            test::MakeSpecial(dir, route + QStringLiteral("tp.csv"), special.kind);
            TapeLoad(folder, route);
            EXPECT_FALSE(TapeGroupState().enabled());
            EXPECT_EQ(TapeCount(), 2);
            EXPECT_EQ(TapeFlag(2), 2);
        }
        loadFlags({3});
        EXPECT_TRUE(TapeGroupState().enabled());
    });
}

// The cap is the whole file's size: a script of exactly kMaxTapeFileSize bytes loads, a byte more
// is refused as unreadable.
TEST_F(TapeModule, ScriptsLoadUpToTheCap)
{
    const QByteArray line = "t,0,0\r\n";
    const qsizetype lines = kMaxTapeFileSize / line.size();
    QByteArray script = line.repeated(lines);
    script.prepend(QByteArray(kMaxTapeFileSize - script.size(), 'x'));
    ASSERT_EQ(script.size(), kMaxTapeFileSize);
    write(QStringLiteral("1tp.csv"), script);
    TapeLoad(folder, QStringLiteral("1"));
    EXPECT_EQ(TapeCount(), lines);
    EXPECT_TRUE(TapeGroupState().enabled());

    write(QStringLiteral("2tp.csv"), script + "\n");
    TapeLoad(folder, QStringLiteral("2"));
    EXPECT_FALSE(TapeGroupState().enabled());
    EXPECT_EQ(TapeCount(), lines);
}

// Likewise readings.csv: one of exactly kMaxReadingFileSize bytes counts, a byte more is as none.
TEST_F(TapeModule, ReadingsLoadUpToTheCap)
{
    const QByteArray entry = QStringLiteral("長尾,ながお\n").toUtf8();
    const QByteArray comment = "# " + QByteArray(1000, '-') + '\n';
    QByteArray readings = entry + comment.repeated((kMaxReadingFileSize - entry.size()) / comment.size());
    readings.append(QByteArray(kMaxReadingFileSize - readings.size(), '\n'));
    ASSERT_EQ(readings.size(), kMaxReadingFileSize);
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over ? "a byte past the cap" : "at the cap");
        write(kReadingFileName, over ? readings + "\n" : readings);
        calls.readings.clear();
        loadFlags({0});
        ASSERT_EQ(calls.readings.size(), 1u);
        EXPECT_EQ(calls.readings[0] != nullptr, !over);
        if (!over) {
            EXPECT_EQ(calls.readings[0]->reading(QStringLiteral("長尾")), QStringLiteral("ながお"));
        }
    }
}

// A readings.csv that cannot be read is as none: the script still loads and speaks.
TEST_F(TapeModule, SpecialReadingsFilesAreLeftOut)
{
    test::ExpectBounded([this] {
        for (const auto& special : test::kSpecials) {
            SCOPED_TRACE(special.name);
            QFile::remove(folder + kReadingFileName);
            test::MakeSpecial(dir, kReadingFileName, special.kind);
            calls.readings.clear();
            loadFlags({0});
            EXPECT_TRUE(TapeGroupState().enabled());
            ASSERT_EQ(calls.readings.size(), 1u);
            EXPECT_FALSE(calls.readings[0]);
            if (special.kind == test::Special::Folder)
                QDir(folder).rmdir(kReadingFileName);
        }
    });
}

TEST_F(TapeModule, Cp932FixtureFile)
{
    TapeLoad(QStringLiteral(TAPE_FIXTURES "/"), QStringLiteral("42"));
    ASSERT_EQ(TapeCount(), 4);
    EXPECT_TRUE(TapeGroupState().buttonsEnabled());
    EXPECT_EQ(TapeText(1), QStringLiteral("ご乗車ありがとうございます。"));
    EXPECT_EQ(TapeText(2), QStringLiteral("次は、市役所前、市役所前です。"));
    EXPECT_EQ(TapeLink(2), 1);
    EXPECT_EQ(TapeFlag(2), 1);
    EXPECT_EQ(TapeText(3), QString());
    EXPECT_EQ(TapeText(4), QStringLiteral("毎度ご乗車ありがとうございました, またのご利用を"));
    EXPECT_EQ(TapeFlag(4), 3);
}

} // namespace
} // namespace tarvelo
