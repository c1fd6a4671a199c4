// board_trial.cpp: the calls of "ボードで確認" on org.tarvelo.Console1, answered without blocking the editor's window.
#include "route_edit_ui/board_trial.h"

#include "remote/remote_names.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QProcess>
#include <QTimer>


namespace tarvelo {
namespace {

// The simulator's start takes a moment; one that never shows on the bus has failed.
constexpr int kStartTimeoutMs = 20000;

} // namespace

BoardTrial::BoardTrial(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {}

bool BoardTrial::simulatorRunning() const
{
    // interface() can be null without a connection, so both are tested before the query.
    return bus_.isConnected() && bus_.interface() && bus_.interface()->isServiceRegistered(remote::kService);
}

// Returns at once; `then` runs later, and only for a reply that is no error. The watcher is a
// child of this object, so no callback runs once the object is gone.
void BoardTrial::call(const QString& method, const QVariantList& arguments, std::function<void()> then)
{
    QDBusMessage message = QDBusMessage::createMethodCall(remote::kService, remote::kObjectPath, remote::kInterface, method);
    message.setArguments(arguments);
    // The route setting answers after the board's three-second lamp test.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, 30000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, then = std::move(then)](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        // An error without a message gives its name instead, because an empty text is what
        // stepTo() emits for success.
        if (reply.type() == QDBusMessage::ErrorMessage)
            emit finished(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
        else
            then();
    });
}

void BoardTrial::setRoute(const QString& route, int stop)
{
    call(QStringLiteral("SetRoute"), {route, QStringLiteral("1")}, [this, stop] { stepTo(stop); });
}

void BoardTrial::stepTo(int stop)
{
    if (stop <= 0) {
        emit finished(QString());
        return;
    }
    // Each step waits for the reply to the one before. With stop = 2, two StepForward calls are
    // made and stepTo(0) then emits the empty text; an error on the way ends the chain.
    call(QStringLiteral("StepForward"), {}, [this, stop] { stepTo(stop - 1); });
}

bool BoardTrial::startSimulator(const QString& program, const QString& folder, const QString& route, int stop)
{
    // The watcher is set up before the program starts, so its registration is not missed. It
    // reports changes only, so a service already on the bus would not trigger it.
    auto* watcher = new QDBusServiceWatcher(remote::kService, bus_, QDBusServiceWatcher::WatchForRegistration, this);
    auto* timeout = new QTimer(this);
    timeout->setSingleShot(true);
    const auto done = [watcher, timeout] {
        watcher->deleteLater();
        timeout->deleteLater();
    };
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [=, this] {
        done();
        setRoute(route, stop);
    });
    connect(timeout, &QTimer::timeout, this, [=, this] {
        done();
        emit finished(tr("シミュレータが起動しませんでした"));
    });
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(folder);
    // The program runs detached and outlives this local QProcess. A failed start is told by the
    // return value alone, without `finished`.
    if (!process.startDetached()) {
        done();
        return false;
    }
    timeout->start(kStartTimeoutMs);
    return true;
}

} // namespace tarvelo
