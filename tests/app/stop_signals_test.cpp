// stop_signals_test.cpp: the real program, sent SIGTERM, SIGINT or SIGHUP, saves its settings and ends; a second signal ends it at once.
#include "common/wait_for.h"
#include "remote/remote_names.h"
#include "settings/settings_codec.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace tarvelo::test {
namespace {

// A copy of the program in a folder of its own, where it keeps its settings beside itself.
class RunningProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARVELO_EXECUTABLE), dir.filePath(QStringLiteral("tarvelo"))));
        const QString companion = QStringLiteral(TARVELO_COMPANION);
        ASSERT_TRUE(QFile::copy(companion, dir.filePath(companion.section(u'/', -1))));
    }
    void TearDown() override
    {
        program.kill();
        program.waitForFinished(5000);
    }

    // Started, routes read from the samples, and its stop signals caught.
    void start()
    {
        program.setWorkingDirectory(QStringLiteral(TARVELO_SAMPLES));
        program.start(dir.filePath(QStringLiteral("tarvelo")), {});
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(waitFor([this] { return catchesStopSignals(); }, 30000))
            << program.readAllStandardError().toStdString();
    }

    // Whether the process has its own handlers for all three, as the kernel tells.
    bool catchesStopSignals() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("SigCgt:")) {
                const qulonglong caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
                const qulonglong wanted = (1ULL << (SIGTERM - 1)) | (1ULL << (SIGINT - 1)) | (1ULL << (SIGHUP - 1));
                return (caught & wanted) == wanted;
            }
        }
        return false;
    }

    void send(int signal) const { ASSERT_EQ(::kill(pid_t(program.processId()), signal), 0); }
    QString settings() const { return dir.filePath(QStringLiteral("tarvelo.in4")); }

    QTemporaryDir dir;
    QProcess program;
};

struct Stop {
    const char* name;
    int signal;
};

class StopSignal : public RunningProgram, public ::testing::WithParamInterface<Stop> {};

TEST_P(StopSignal, SavesTheSettingsAndEnds)
{
    start();
    ASSERT_FALSE(QFile::exists(settings()));
    send(GetParam().signal);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 128 + GetParam().signal) << program.readAllStandardError().toStdString();
    QFile saved(settings());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(DecodeSettings(saved.readAll()).has_value());
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(Stop{"term", SIGTERM}, Stop{"int", SIGINT}, Stop{"hup", SIGHUP}),
                         [](const ::testing::TestParamInfo<Stop>& info) { return std::string(info.param.name); });

TEST_F(RunningProgram, ASecondSignalEndsItAtOnce)
{
    start();
    // A lamp test holds the end that the first signal asks for back for three seconds.
    QDBusInterface console(remote::kService, remote::kObjectPath, remote::kInterface);
    ASSERT_TRUE(waitFor([&] { return console.isValid(); }, 10000)) << "no remote control on this session bus";
    console.asyncCall(QStringLiteral("SetRoute"), QStringLiteral("1"), QString());
    ASSERT_TRUE(waitFor(
        [&] {
            const QDBusMessage reply = console.call(QStringLiteral("StepForward"));
            return reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == remote::kBusy;
        },
        10000))
        << "no lamp test";
    send(SIGTERM);
    ASSERT_TRUE(waitFor([this] { return !catchesStopSignals(); }, 2000));
    send(SIGTERM);
    ASSERT_TRUE(program.waitForFinished(2000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit); // ended by the signal itself
    EXPECT_FALSE(QFile::exists(settings()));
}

} // namespace
} // namespace tarvelo::test
