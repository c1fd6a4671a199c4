// route_e2e_test.cpp: a new user's evening under an X server with a window manager: a five-stop route made in tarvelo-route with the distance helper, two announcements, saved as route 77 and tried on the simulator it starts.
#include "common/cp932.h"
#include "common/run_tool.h"
#include "common/wait_for.h"
#include "remote/remote_names.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

#include <signal.h>

namespace tarvelo::test {
namespace {

QVariant property(const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(remote::kService, remote::kObjectPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setArguments({remote::kInterface, name});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 5000);
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

class RouteEditorSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"openbox", "xdotool", "wmctrl"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
        if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "no X server or session bus (ctest runs this test under xvfb-run and dbus-run-session)";
        windowManager.start(QStringLiteral("openbox"), {});
        // openbox takes seconds to come up on a machine busy with a parallel test run
        ASSERT_TRUE(waitFor([] { return RunTool("wmctrl", {"-m"}).has_value(); }, 30000)) << "no window manager";
        // The programs as installed side by side, in a folder of the test's own: the simulator's
        // settings file lives beside it.
        for (const QString& file : {QStringLiteral(TARVELO_ROUTE), QStringLiteral(TARVELO_EXECUTABLE), QStringLiteral(TARVELO_COMPANION)})
            ASSERT_TRUE(QFile::copy(file, home.filePath(QFileInfo(file).fileName())));
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("route")));
        folder = home.filePath(QStringLiteral("route"));
    }

    void TearDown() override
    {
        // The simulator the editor started for the test.
        if (QDBusConnection::sessionBus().interface()->isServiceRegistered(remote::kService)) {
            const uint pid = QDBusConnection::sessionBus().interface()->servicePid(remote::kService);
            if (pid > 0)
                ::kill(pid_t(pid), SIGKILL);
        }
        for (QProcess* process : {&editor, &windowManager}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    std::optional<QString> window(const QString& title) const
    {
        const auto found = RunTool("xdotool", {"search", "--onlyvisible", "--name", title});
        if (!found || found->trimmed().isEmpty())
            return std::nullopt;
        return QString::fromLatin1(found->trimmed().split('\n').first());
    }

    // Keys into the window that has the focus now, as xdotool names them.
    static void keys(const QStringList& names)
    {
        for (const QString& key : names) {
            ASSERT_TRUE(RunTool("xdotool", {"key", "--clearmodifiers", key})) << key.toStdString();
            QThread::msleep(150);
        }
    }

    // Text typed as by a keyboard; xdotool maps each Japanese character to a key of its own,
    // which the program's keymap must have taken in before the next.
    static void type(const QString& text)
    {
        ASSERT_TRUE(RunTool("xdotool", {"type", "--delay", "300", text}, 60000));
        QThread::msleep(500);
    }

    QTemporaryDir home;
    QString folder;
    QProcess windowManager;
    QProcess editor;
};

TEST_F(RouteEditorSession, MakeARouteAndTryItOnTheBoard)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + ":strict_string_checks=0:detect_leaks=0");
    editor.setProcessEnvironment(env);
    editor.start(home.filePath(QStringLiteral("tarvelo-route")), {});
    ASSERT_TRUE(waitFor([this] { return window(QStringLiteral("無題 - 路線データ編集")).has_value(); }, 20000))
        << editor.readAllStandardError().toStdString();
    ASSERT_TRUE(RunTool("xdotool", {"windowactivate", "--sync", *window(QStringLiteral("路線データ編集"))}));

    // The stops page: three more stops above the two of a new route, then each named and numbered.
    keys({"ctrl+Insert", "ctrl+Insert", "ctrl+Insert"});
    const QStringList names = {"駅前", "本町", "市役所前", "病院前", "車庫"};
    for (int i = 0; i < names.size(); ++i) {
        type(names[i]);
        keys({"Tab"});
        type(QString::number(i + 1));
        keys({"Return", "Left", "Down"});
    }
    // The fares page: the distances, then the distance helper with its first fare of 170 yen up
    // to 2 km and 30 yen for every kilometre begun beyond.
    keys({"ctrl+2"});
    for (const char* km : {"0", "0.8", "2", "2.9", "4.5"}) {
        type(QString::fromLatin1(km));
        keys({"Return", "Down"});
    }
    keys({"alt+e", "k"});
    ASSERT_TRUE(waitFor([this] { return window(QStringLiteral("距離で運賃を計算")).has_value(); }, 10000));
    keys({"Return"});
    // Two announcements: the departure, and the next stop, which moves the board on.
    keys({"ctrl+3", "ctrl+Insert", "ctrl+Insert"});
    type(QStringLiteral("発車します"));
    keys({"Return", "Down"});
    type(QStringLiteral("次は本町です"));
    keys({"Tab"});
    type(QStringLiteral("1"));
    keys({"Return"});

    keys({"ctrl+shift+s"});
    ASSERT_TRUE(waitFor([this] { return window(QStringLiteral("名前を付けて保存")).has_value(); }, 10000));
    type(QDir(folder).filePath(QStringLiteral("77.hy3")));
    keys({"Return"});
    ASSERT_TRUE(waitFor([this] { return window(QStringLiteral("^77 - 路線データ編集$")).has_value(); }, 10000)) << "not saved";
    QFile tape(QDir(folder).filePath(QStringLiteral("77tp.csv")));
    ASSERT_TRUE(tape.open(QIODevice::ReadOnly));
    EXPECT_EQ(fromCp932(tape.readAll()), QStringLiteral("発車します,0,0\r\n次は本町です,1,0\r\n"));

    // The last stop chosen, then "ボードで確認": no simulator runs, so it offers to start one.
    keys({"ctrl+2", "ctrl+Home", "Down", "Down", "Down", "Down", "F5"});
    ASSERT_TRUE(waitFor([this] { return window(QStringLiteral("^路線データ編集$")).has_value(); }, 10000)) << "no question";
    keys({"Return"});
    ASSERT_TRUE(waitFor([] { return property(QStringLiteral("StopIndex")).toInt() == 4; }, 60000))
        << "the board did not come to the last stop";
    EXPECT_EQ(property(QStringLiteral("Route")).toString(), QStringLiteral("77"));
    EXPECT_EQ(property(QStringLiteral("StopName")).toString(), QStringLiteral("車庫"));
    EXPECT_EQ(property(QStringLiteral("Cells")).toStringList().mid(0, 6), QStringList({"260", "230", "200", "170", "170", ""}));
}

} // namespace
} // namespace tarvelo::test
