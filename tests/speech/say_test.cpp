// say_test.cpp: tarvelo-say as an author runs it: usage errors, readings of texts and of a whole
// announcement file with its readings.csv, and speech written to a wave file.
#include "speech/voice_data.h"
#include "speech/wave.h"

#include "common/bounded_child.h"
#include "common/cp932.h"
#include "common/hostile_stand_ins.h"
#include "speech/reading/reading_file.h"
#include "tape/file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace tarvelo {
namespace {

// A process's state letter ('Z' for a zombie), or 0 once it is gone.
char processState(const QString& pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && close + 2 < line.size() ? line[close + 2] : 0;
}

// The wave file of the open_jtalk that process `parent` runs to make speech (not to read a
// text: that one writes to /dev/null), with its process id; empty while there is none.
std::pair<QString, QString> synthesisChildOf(qint64 parent)
{
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        const QList<QByteArray> arguments = cmdline.readAll().split('\0');
        const qsizetype wave = arguments.indexOf("-ow") + 1;
        if (rest.size() > 1 && rest[1].toLongLong() == parent && arguments.value(0).endsWith("open_jtalk")
            && wave > 0 && arguments.value(wave) != "/dev/null")
            return {pid, QString::fromUtf8(arguments.value(wave))};
    }
    return {};
}

struct SayRun {
    int status = -1;
    QString out;
    QString err;
};

class Say : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Runs tarvelo-say with no stored voice settings, so its choice is the default one.
    SayRun say(const QStringList& arguments)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TARVELO_SAY), arguments);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
};

TEST_F(Say, WrongUsageIsExplainedWithStatusTwo)
{
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{}, "nothing to say"},
        {{"--engine", "sapi", "x"}, "unknown engine"},
        {{"--engine"}, "--engine needs"},
        {{"--reading", "-o", "a.wav", "x"}, "--reading"},
        {{"--engine", "espeak", "--voice", "v.htsvoice", "x"}, "does not go with"},
        {{"--file", "1tp.csv", "x"}, "either TEXT or --file"},
        {{"--loud", "x"}, "unknown option --loud"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const SayRun r = say(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Usage:")));
    }
    const SayRun help = say({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--reading")));
}

TEST_F(Say, FailuresHaveStatusOne)
{
    const SayRun missing = say({"--file", dir.filePath(QStringLiteral("9tp.csv")), "--reading"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("9tp.csv: cannot be read")));
    const QString bad = write(QStringLiteral("3tp.csv"), "ok,0,0\r\nbad,99999,0\r\n");
    const SayRun badLine = say({"--file", bad, "--reading"});
    EXPECT_EQ(badLine.status, 1);
    EXPECT_TRUE(badLine.err.contains(QStringLiteral("line 2"))) << badLine.err.toStdString();
    const SayRun noVoice = say({"--voice", dir.filePath(QStringLiteral("gone.htsvoice")), "--reading", "x"});
    EXPECT_EQ(noVoice.status, 1);
    EXPECT_TRUE(noVoice.err.contains(QStringLiteral("no such voice file")));
    const SayRun unwritable = say({"--engine", "espeak", "-o", dir.filePath(QStringLiteral("no/such/dir/out.wav")), "x"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("cannot be written")));
    // Speech that cannot be made leaves nothing under the name, not even a beginning.
    const QString voice = write(QStringLiteral("bad.htsvoice"), "not a voice");
    const QString out = dir.filePath(QStringLiteral("half.wav"));
    const SayRun unmade = say({"--voice", voice, "-o", out, "次は、終点です。"});
    EXPECT_EQ(unmade.status, 1);
    EXPECT_TRUE(unmade.err.contains(QStringLiteral("the speech of \"次は、終点です。\" could not be made")))
        << unmade.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("half.wav*")}, QDir::Files), QStringList());
}

// One line per entry, with the readings.csv beside the file; its bad lines are reported and left out.
TEST_F(Say, ReadingOfAnAnnouncementFile)
{
    const QString script = write(QStringLiteral("5tp.csv"),
                                 *toCp932(QStringLiteral("次は、長尾です。,1,1\r\n\"運賃は、210円です。\",0,0\r\n")));
    write(QStringLiteral("readings.csv"), QStringLiteral("長尾,ながお\n車庫,sha-ko\n").toUtf8());
    for (const char* engine : {"espeak", "jtalk"}) {
        SCOPED_TRACE(engine);
        if (QByteArray(engine) == "jtalk" && !MeiInstalled())
            continue;
        const SayRun r = say({"--engine", engine, "--file", script, "--reading"});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QStringLiteral("ツギワ、ナガオデス。\nウンチンワ、ニヒャクジュウエンデス。\n"));
        EXPECT_TRUE(r.err.contains(QStringLiteral("readings.csv: line 2"))) << r.err.toStdString();
    }
    const SayRun texts = say({"--engine", "espeak", "--reading", "整理券をお取りください。", "次、停まります。"});
    EXPECT_EQ(texts.status, 0);
    EXPECT_EQ(texts.out, QStringLiteral("セイリケンオオトリクダサイ。\nツギ、トマリマス。\n"));
}

// What cannot be an announcement file is refused at once, with the platform's words for it, under a
// memory limit; one that cannot be a readings.csv is as none. The tool goes on reading good files.
TEST_F(Say, SpecialFilesAreRefusedAtOnce)
{
    const QString script = write(QStringLiteral("5tp.csv"), "長尾です。,0,0\r\n");
    write(QStringLiteral("big.csv"), QByteArray(kMaxTapeFileSize + 1, ' '));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    const auto reading = [&](const QString& file) {
        return test::RunBoundedTool(QStringLiteral(TARVELO_SAY), {"--engine", "espeak", "--reading", "--file", file}, env);
    };
    const test::ToolRun big = reading(dir.filePath(QStringLiteral("big.csv")));
    EXPECT_EQ(big.status, 1);
    EXPECT_TRUE(big.err.contains(QStringLiteral("big.csv: cannot be read: ") + qt_error_string(EFBIG))) << big.err.toStdString();
    for (const auto& special : test::kSpecials) {
        SCOPED_TRACE(special.name);
        const QString path = test::MakeSpecial(dir, QString::fromLatin1(special.file) + "tp.csv", special.kind);
        const test::ToolRun r = reading(path);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(path + QStringLiteral(": cannot be read: "))) << r.err.toStdString();
        QFile::remove(dir.filePath(kReadingFileName));
        QDir(dir.path()).rmdir(kReadingFileName);
        test::MakeSpecial(dir, kReadingFileName, special.kind);
        const test::ToolRun good = reading(script);
        ASSERT_TRUE(good.finished);
        EXPECT_EQ(good.status, 0) << good.err.toStdString();
        EXPECT_EQ(good.err, QString());
        EXPECT_FALSE(good.out.isEmpty());
    }
}

// An announcement folder whose name is not valid UTF-8 is read by its bytes, readings.csv beside the
// file included; the voice and the wave file, whose names go where names are text, are refused plainly.
TEST_F(Say, NamesThatAreNotUtf8)
{
    test::NonUtf8Folder folder(dir);
    folder.put("5tp.csv", *toCp932(QStringLiteral("次は、長尾です。,1,1\r\n")));
    folder.put("readings.csv", QStringLiteral("長尾,ながお\n").toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    const auto typed = [&](const QByteArray& arguments) {
        return test::RunTypedTool(QStringLiteral(TARVELO_SAY), arguments.constData(), dir.path(), env);
    };
    const test::ToolRun read = typed("--engine espeak --reading --file \"$(printf 'bad\\377/5tp.csv')\"");
    EXPECT_EQ(read.status, 0) << read.err.toStdString();
    EXPECT_EQ(read.out, QStringLiteral("ツギワ、ナガオデス。\n"));
    for (const char* option : {"-o", "--voice"}) {
        SCOPED_TRACE(option);
        const test::ToolRun refused = typed(QByteArray(option) + " \"$(printf 'bad\\377/x')\" x");
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(refused.err.contains(QStringLiteral("bad\uFFFD/x: the name is not valid UTF-8")))
            << refused.err.toStdString();
    }
}

TEST_F(Say, WritesTheSpeechToAWaveFile)
{
    for (const char* engine : {"espeak", "jtalk"}) {
        SCOPED_TRACE(engine);
        if (QByteArray(engine) == "jtalk" && !MeiInstalled())
            continue;
        const QString out = dir.filePath(QStringLiteral("%1.wav").arg(QLatin1String(engine)));
        const SayRun r = say({"--engine", engine, "-o", out, "次は、市役所前です。", "お降りの方はお知らせください。"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const std::optional<SpeechWave> wave = ReadSpeechWave(out);
        ASSERT_TRUE(wave);
        // Two texts half a second apart make a couple of seconds of speech.
        EXPECT_GT(wave->samples.size(), size_t(wave->rate) * 2);
        const int peak = std::abs(int(*std::max_element(wave->samples.begin(), wave->samples.end(),
                                                         [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); })));
        EXPECT_GT(peak, 2000);
    }
}

// tarvelo-say killed while open_jtalk makes a long piece takes the run with it: the run never
// gets to write its wave.
TEST_F(Say, OpenJTalkEndsWithTheProgram)
{
    if (!MeiInstalled())
        GTEST_SKIP() << "the Mei voice is not installed";
    QString text; // one piece, many seconds of speech to make
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("市役所前の");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tmp")));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp"))); // what the killed program leaves
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARVELO_SAY), {"--engine", "jtalk", "-o", dir.filePath(QStringLiteral("out.wav")), text});
    ASSERT_TRUE(p.waitForStarted());
    std::pair<QString, QString> child;
    for (QDeadlineTimer deadline(30000); child.first.isEmpty() && !deadline.hasExpired(); QThread::msleep(2))
        child = synthesisChildOf(p.processId());
    ASSERT_FALSE(child.first.isEmpty()) << "tarvelo-say started no synthesis";
    ASSERT_EQ(::kill(pid_t(p.processId()), SIGKILL), 0);
    ASSERT_TRUE(p.waitForFinished());
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && processState(child.first) != 0
                                         && processState(child.first) != 'Z';)
        QThread::msleep(10);
    EXPECT_EQ(QFileInfo(child.second).size(), 0) << "the run went on after the program had ended";
}

} // namespace
} // namespace tarvelo
