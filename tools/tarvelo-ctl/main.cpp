// main.cpp: tarvelo-ctl, a command-line remote of a running Tarvelo over the session bus: route setting,
// stop steps, late night, display clear, announcements, backlight, the state and a watch of stop changes.
#include "ctl_command.h"
#include "status_line.h"

#include "remote/remote_names.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>

#include <cstdio>

using namespace tarvelo;

namespace {

constexpr int kOk = 0;
constexpr int kRefused = 1;
constexpr int kNotRunning = 2;
constexpr int kUsageError = 3;
// A route setting answers after its three-second lamp test; a step, after a sound played to its end.
constexpr int kCallTimeoutMs = 60000;

const char kUsage[] = R"(Usage:
  tarvelo-ctl route ROUTE [SECTION]   set a route, as typed on the keypad and "リセット"
  tarvelo-ctl next | back             step the stops ("データ送り", "データ戻し")
  tarvelo-ctl late on|off             late-night fares "深夜料金", from the next stop shown on
  tarvelo-ctl clear on|off            blank the board or show it again ("表示消去")
  tarvelo-ctl tape next|back|stop     the announcement buttons
  tarvelo-ctl backlight off|on1|on2   the backlight mode
  tarvelo-ctl board led|lcd           show the LED board or the LCD ("表示器")
  tarvelo-ctl status                  route, section, stop, stop name and the 84 fares on one line
  tarvelo-ctl watch                   the stop shown, then a line at every stop change
  tarvelo-ctl --help                  show this text
)";

const char kHelp[] = R"(
ROUTE has up to 5 digits, SECTION up to 3 (1 when none is given). Each command does what the
console's control does, sound and announcement included, on the Tarvelo running on this user's
session bus (org.tarvelo.Tarvelo, described in )" TARVELO_DOC_DIR R"(/remote.md).
A command the console does not take now is refused with the reason: a route it has no data for,
a control that is disabled (stepping before the first route or while the board is cleared), or a
console busy with its lamp test, a sound or an open dialog. status writes stops counted from 1
and a blank fare cell as "-"; watch runs until interrupted (Ctrl+C) or until Tarvelo ends.

Exit status: 0 done, 1 refused (the reason on standard error; also next or back at an end of
the route), 2 no Tarvelo running, 3 wrong usage.
)";

void printLine(const QString& line)
{
    std::fputs(line.toLocal8Bit().append('\n').constData(), stdout);
    std::fflush(stdout);
}

void printError(const QString& message)
{
    std::fprintf(stderr, "tarvelo-ctl: %s\n", message.toLocal8Bit().constData());
}

int notRunning(const QString& why)
{
    printError(QStringLiteral("no Tarvelo is running (%1)").arg(why));
    return kNotRunning;
}

// Ends here when the service is gone; a refusal otherwise.
int failed(const QDBusError& error)
{
    if (error.type() == QDBusError::ServiceUnknown)
        return notRunning(error.message());
    printError(error.message());
    return kRefused;
}

QDBusMessage callOf(const QString& interface, const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(remote::kService, remote::kObjectPath, interface, method);
    message.setArguments(arguments);
    return message;
}

int call(const QDBusConnection& bus, const ctl::CtlCommand& command)
{
    const QDBusMessage reply = bus.call(callOf(remote::kInterface, command.method, command.arguments),
                                        QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return failed(QDBusError(reply));
    const QVariantList answer = reply.arguments();
    if (!command.whenFalse.isEmpty() && !answer.isEmpty() && !answer.front().toBool()) {
        printError(command.whenFalse);
        return kRefused;
    }
    return kOk;
}

QDBusReply<QVariantMap> allProperties(const QDBusConnection& bus)
{
    return bus.call(callOf(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"), {remote::kInterface}),
                    QDBus::Block, kCallTimeoutMs);
}

int status(const QDBusConnection& bus)
{
    const QDBusReply<QVariantMap> reply = allProperties(bus);
    if (!reply.isValid())
        return failed(reply.error());
    printLine(ctl::StatusLine(reply.value()));
    return kOk;
}

// Prints the stop changes the console announces, until Tarvelo leaves the bus.
class StopWatch : public QObject {
    Q_OBJECT

public:
    explicit StopWatch(const QDBusConnection& bus)
        : bus_(bus), gone_(remote::kService, bus, QDBusServiceWatcher::WatchForUnregistration)
    {
        connect(&gone_, &QDBusServiceWatcher::serviceUnregistered, this, [] {
            printError(QStringLiteral("Tarvelo has ended"));
            QCoreApplication::exit(kNotRunning);
        });
    }

    bool start()
    {
        return bus_.connect(remote::kService, remote::kObjectPath, remote::kInterface, QStringLiteral("StopChanged"),
                            this, SLOT(StopChanged(int, QString)));
    }

public slots:
    void StopChanged(int stopIndex, const QString& stopName) { printLine(ctl::StopLine(stopIndex, stopName)); }

private:
    QDBusConnection bus_;
    QDBusServiceWatcher gone_;
};

int watch(const QDBusConnection& bus)
{
    StopWatch stops(bus);
    if (!stops.start()) {
        printError(bus.lastError().message());
        return kRefused;
    }
    // The stop shown now comes first; read after subscribing, so that no change falls between.
    const QDBusReply<QVariantMap> now = allProperties(bus);
    if (!now.isValid())
        return failed(now.error());
    if (now.value().value(QStringLiteral("RowCount")).toInt() > 0)
        printLine(ctl::StopLine(now.value().value(QStringLiteral("StopIndex")).toInt(),
                                now.value().value(QStringLiteral("StopName")).toString()));
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const ctl::CtlParse parse = ctl::ParseCtl(QCoreApplication::arguments().mid(1));
    if (!parse.command) {
        printError(parse.error);
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    const ctl::CtlCommand& command = *parse.command;
    if (command.kind == ctl::CtlCommand::Kind::Help) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return kOk;
    }

    // Qt's bus thread hands this thread its messages and errors through queued signals. Registered
    // before the connection starts that thread, the two types outlive it when the program ends;
    // registered by Qt on first use, they could be gone while it still delivers a late answer,
    // and Qt said "Trying to construct an instance of an invalid type" after a refusal.
    qRegisterMetaType<QDBusMessage>();
    qRegisterMetaType<QDBusError>();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return notRunning(QStringLiteral("there is no session bus: %1").arg(bus.lastError().message()));
    if (!bus.interface()->isServiceRegistered(remote::kService))
        return notRunning(QStringLiteral("nothing holds %1 on this session bus").arg(remote::kService));
    switch (command.kind) {
    case ctl::CtlCommand::Kind::Status: return status(bus);
    case ctl::CtlCommand::Kind::Watch: return watch(bus);
    default: return call(bus, command);
    }
}

#include "main.moc"
