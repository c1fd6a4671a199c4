// remote_fixture.h: a console published on the test's session bus, and a caller on a connection of its own.
#pragma once

#include "../console/console_fixture.h"

#include "common/config_folder.h"
#include "remote/console_remote.h"
#include "remote/remote_names.h"
#include "remote/start_remote.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>

#include <vector>

namespace tarvelo::test {

// Another program's connection: its calls go through the bus and wait for the answer while
// this thread, the console's, goes on serving.
inline QDBusConnection caller()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("remote-test-caller"));
}

// Records the console's signals as the caller's connection receives them.
class SignalRecorder : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString name;
        QVariantList arguments;
    };

    explicit SignalRecorder(QDBusConnection bus)
    {
        for (const QString& name : {QStringLiteral("StopChanged"), QStringLiteral("RouteChanged")})
            bus.connect(remote::kService, remote::kObjectPath, remote::kInterface, name, this, SLOT(record(QDBusMessage)));
    }

    std::vector<Seen> seen;

public slots:
    void record(const QDBusMessage& message) { seen.push_back({message.member(), message.arguments()}); }
};

class RemoteTest : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        const remote::RemoteStart start = remote::StartRemoteOn(QDBusConnection::sessionBus(), *console, board);
        ASSERT_TRUE(start.remote) << start.problem.toStdString();
        remote = start.remote;
    }

    static QDBusPendingCall send(const QString& method, const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(remote::kService, remote::kObjectPath, remote::kInterface, method);
        message.setArguments(arguments);
        return caller().asyncCall(message);
    }

    static QDBusMessage answer(const QDBusPendingCall& pending)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 10000)) << "no answer in time";
        return pending.reply();
    }

    static QDBusMessage call(const QString& method, const QVariantList& arguments = {})
    {
        return answer(send(method, arguments));
    }

    static QVariant property(const QString& name)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(remote::kService, remote::kObjectPath,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get.setArguments({remote::kInterface, name});
        const QDBusMessage reply = answer(caller().asyncCall(get));
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    static QStringList cells() { return property(QStringLiteral("Cells")).toStringList(); }

    // Waits for the signals sent so far to reach the recorder.
    static void waitForSignals(const SignalRecorder& recorder, size_t count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.seen.size() >= count; }, 5000)) << "signals missing";
    }

    // What a call keeps for the next start (the board kind) goes to a folder of the test's own.
    ConfigFolder config;
    remote::ConsoleRemote* remote = nullptr; // a child of the console
};

// The name of the error a reply carries, or "" for a plain answer.
inline QString errorOf(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ErrorMessage ? reply.errorName() : QString();
}

} // namespace tarvelo::test
