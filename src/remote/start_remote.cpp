// start_remote.cpp: publishing the console on the session bus, or saying why remote control is off.
#include "remote/start_remote.h"

#include "remote/console_remote.h"

#include <QDBusConnection>

#include <cstdio>

namespace tarvelo::remote {

RemoteStart StartRemoteOn(const QDBusConnection& bus, console::frmCtl& console, board::Form1& board,
                          const lcd::LcdWindow* lcd)
{
    // The constructor makes the console its parent, so on success nobody else has to delete it.
    auto* remote = new ConsoleRemote(console, board);
    // Set before publishing, so that Fares has its page from the first call on.
    remote->setLcd(lcd);
    const QString problem = remote->Publish(bus);
    if (problem.isEmpty())
        return {remote, {}};
    // After a failed Publish bus_ is still unset, so the destructor leaves the bus alone and only
    // detaches the object from the console.
    delete remote;
    return {nullptr, problem};
}

ConsoleRemote* StartRemote(console::frmCtl& console, board::Form1& board, const lcd::LcdWindow* lcd)
{
    const RemoteStart start = StartRemoteOn(QDBusConnection::sessionBus(), console, board, lcd);
    if (!start.remote)
        std::fprintf(stderr, "tarvelo: no remote control: %s\n", start.problem.toLocal8Bit().constData());
    return start.remote;
}

} // namespace tarvelo::remote
