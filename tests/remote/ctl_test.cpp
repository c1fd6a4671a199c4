// ctl_test.cpp: tarvelo-ctl against a console on the test's session bus: what each command does, its
// output, its exit status, and the watch of stop changes.
#include "remote_fixture.h"

#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>

namespace tarvelo::test {
namespace {

// One run's outcome. The tests expect statuses from 0 to 3, so the -1 that ctl() gives for a
// crashed run matches none of them.
struct CtlRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class CtlTest : public RemoteTest {
protected:
    // Runs tarvelo-ctl to its end while the console goes on answering.
    static CtlRun ctl(const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TARVELO_CTL), arguments);
        // The wait has to turn this thread's event loop, because the console that must answer runs
        // in it; QProcess::waitForFinished would block the loop and leave the tool without an
        // answer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000))
            << "tarvelo-ctl " << arguments.join(u' ').toStdString() << " did not end";
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }
};

// The rows share one console and run in order, so each relies on the state left by those before
// it: the first next is refused for want of a route, two more reach stop 3 of 3, and the one after
// that is refused at the end.
TEST_F(CtlTest, CommandsDriveTheConsoleAndSayWhyNot)
{
    writeRoute("12.hy3", 3);
    const struct {
        QStringList arguments;
        // Status 1 goes with a command the console refuses, status 3 with a wrong command line:
        // route 12a gives 1, route without a number gives 3.
        int exitCode;
        const char* says; // on standard error, or standard output for a command that succeeds
    } runs[] = {
        {{"status"}, 0, "no route set\n"},
        {{"next"}, 1, "データ送り is disabled"},
        {{"route", "12"}, 0, ""},
        {{"status"}, 0, "route 12 section 1 stop 1/3 \"停1\" fares 11 -1 6385 14 15 "},
        {{"next"}, 0, ""},
        {{"next"}, 0, ""},
        {{"next"}, 1, "already at the last stop"},
        {{"late", "on"}, 0, ""},
        {{"back"}, 0, ""},
        {{"clear", "on"}, 0, ""},
        {{"status"}, 0, "route 12 section 1 stop 2/3 \"停2\" late-night cleared fares - - - "},
        {{"back"}, 1, "is disabled"},
        {{"clear", "off"}, 0, ""},
        {{"route", "13"}, 1, "指定した系統のデータがありません..."},
        {{"route", "12a"}, 1, "route: \"12a\""},
        {{"tape", "next"}, 1, "announcement buttons are disabled"},
        {{"backlight", "on2"}, 0, ""},
        {{"backlight", "on3"}, 3, "backlight takes off, on1 or on2"},
        {{"board", "lcd"}, 0, ""},
        {{"board", "led"}, 0, ""},
        {{"board", "tft"}, 3, "board takes led or lcd"},
        {{"route"}, 3, "route takes a route number"},
        {{"jump"}, 3, "unknown command \"jump\""},
        {{QString(100000, u'j')}, 3, "unknown command \"jjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjj…(100000 characters)\"\n"},
        {{"--help"}, 0, "Exit status: 0 done, 1 refused"},
    };
    for (const auto& r : runs) {
        const CtlRun run = ctl(r.arguments);
        const QString where = r.arguments.join(u' ');
        EXPECT_EQ(run.exitCode, r.exitCode) << where.toStdString() << ": " << run.err.toStdString();
        const QString& said = r.exitCode == 0 ? run.out : run.err;
        EXPECT_TRUE(said.contains(QString::fromUtf8(r.says))) << where.toStdString() << ": " << said.toStdString();
    }
    // The end state follows from the rows: two steps forward and one back leave index 1, the back
    // refused under the cleared display moved nothing, late night was not switched off again, and
    // the refused on3 left the backlight at 2.
    EXPECT_EQ(property("StopIndex").toInt(), 1);
    EXPECT_TRUE(console->lateNight());
    EXPECT_EQ(console->backlightMode(), 2);
    EXPECT_TRUE(sink.messages.empty());
}

// Qt's bus thread could still deliver a late answer as the program ended, after the types of
// its queued signals were gone, and Qt then warned of an invalid type: a race, so many runs.
TEST_F(CtlTest, RefusalsSayOnlyTheirReason)
{
    const struct {
        QStringList arguments;
        const char* says;
    } refusals[] = {
        {{"route", "12a"}, "tarvelo-ctl: route: \"12a\" is not a route number of up to 5 digits\n"},
        {{"next"}, "tarvelo-ctl: データ送り is disabled: no route is set yet, or the display is cleared\n"},
    };
    for (int run = 0; run < 25; ++run) {
        for (const auto& r : refusals) {
            const CtlRun refused = ctl(r.arguments);
            EXPECT_EQ(refused.exitCode, 1);
            // The whole of standard error is compared, not a part of it, so a single extra warning
            // line fails the run.
            ASSERT_EQ(refused.err, QString::fromUtf8(r.says)) << "run " << run;
        }
    }
}

TEST_F(CtlTest, WithoutATarveloTheExitStatusIsTwo)
{
    // Takes the remote side away while the console lives on. It is a child of the console, and Qt
    // takes a deleted child out of its parent, so it is not deleted twice; the pointer must not be
    // used after this.
    delete remote;
    for (const QStringList& arguments : {QStringList{"status"}, QStringList{"next"}, QStringList{"watch"}}) {
        const CtlRun run = ctl(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains("no Tarvelo is running")) << run.err.toStdString();
    }
    QProcessEnvironment noBus = QProcessEnvironment::systemEnvironment();
    // No socket is expected at this path, so the connection to the bus itself fails. The status is
    // 2 as with a missing Tarvelo, and only the message tells the two apart.
    noBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/tarvelo-bus"));
    const CtlRun run = ctl({"status"}, noBus);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("there is no session bus")) << run.err.toStdString();
}

TEST_F(CtlTest, WatchWritesEveryStopUntilTarveloEnds)
{
    writeRoute("12.hy3", 4);
    ASSERT_EQ(console->SetRoute("12", "2"), console::OpResult::Done);
    QProcess watch;
    watch.start(QStringLiteral(TARVELO_CTL), {"watch"});
    QString out;
    // n is the total of lines since the watch began, not of new ones, because out gathers every
    // piece read.
    const auto linesSeen = [&](int n) {
        return QTest::qWaitFor([&] {
            out += QString::fromUtf8(watch.readAllStandardOutput());
            return out.count(u'\n') >= n;
        }, 10000);
    };
    // The stop shown comes first: from then on the watch is listening.
    ASSERT_TRUE(linesSeen(1)) << watch.readAllStandardError().toStdString();
    ASSERT_EQ(console->Step(1), console::OpResult::Done);
    // Setting the same route again goes back to stop 1 and adds a single line, which makes three.
    ASSERT_EQ(console->SetRoute("12", ""), console::OpResult::Done);
    ASSERT_TRUE(linesSeen(3));
    EXPECT_EQ(out, "stop 2 \"停2\"\nstop 3 \"停3\"\nstop 1 \"停1\"\n");

    delete remote;
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(watch.exitCode(), 2);
    EXPECT_TRUE(watch.readAllStandardError().contains("Tarvelo has ended"));
}

} // namespace
} // namespace tarvelo::test
