// remote_start_test.cpp: remote control starts once per bus, and says why not where there is no bus or
// the name is taken; a console that goes leaves the bus.
#include "remote_fixture.h"

#include <QDBusConnectionInterface>

namespace tarvelo::test {
namespace {

bool nameHeld()
{
    return caller().interface()->isServiceRegistered(remote::kService);
}

TEST_F(ConsoleTest, NoSessionBusLeavesRemoteControlOff)
{
    const QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/tarvelo-bus"),
                                                               QStringLiteral("remote-test-none"));
    const remote::RemoteStart start = remote::StartRemoteOn(none, *console, board);
    EXPECT_EQ(start.remote, nullptr);
    EXPECT_TRUE(start.problem.startsWith(QStringLiteral("there is no session bus"))) << start.problem.toStdString();
    QDBusConnection::disconnectFromBus(QStringLiteral("remote-test-none"));
}

TEST_F(RemoteTest, ASecondTarveloRunsWithoutTheName)
{
    // Another program's connection asks for the name this console holds.
    const remote::RemoteStart second = remote::StartRemoteOn(caller(), *console, board);
    EXPECT_EQ(second.remote, nullptr);
    EXPECT_TRUE(second.problem.startsWith(QStringLiteral("another Tarvelo already runs"))) << second.problem.toStdString();
    // The first one still answers.
    EXPECT_EQ(property("StopIndex").toInt(), -1);
}

TEST_F(RemoteTest, TheNameGoesWithTheConsole)
{
    ASSERT_TRUE(nameHeld());
    delete remote;
    EXPECT_FALSE(nameHeld());
    EXPECT_EQ(errorOf(call("StepForward")), QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));
    // And it can be taken again.
    const remote::RemoteStart again = remote::StartRemoteOn(QDBusConnection::sessionBus(), *console, board);
    EXPECT_NE(again.remote, nullptr) << again.problem.toStdString();
    EXPECT_TRUE(nameHeld());
}

} // namespace
} // namespace tarvelo::test
