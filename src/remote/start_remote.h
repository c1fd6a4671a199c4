// start_remote.h: StartRemote, which puts the console on the session bus when the program starts.
#pragma once

#include <QString>

class QDBusConnection;

namespace tarvelo::board {
class Form1;
}
namespace tarvelo::console {
class frmCtl;
}
namespace tarvelo::lcd {
class LcdWindow;
}

namespace tarvelo::remote {

class ConsoleRemote;

struct RemoteStart {
    ConsoleRemote* remote = nullptr; // a child of the console; null when remote control is off
    QString problem;                 // why it is off
};

// Publishes the console on bus as org.tarvelo.Tarvelo /Console; the LCD's page, when given, is its
// Fares.
RemoteStart StartRemoteOn(const QDBusConnection& bus, console::frmCtl& console, board::Form1& board,
                          const lcd::LcdWindow* lcd = nullptr);

// The same on the user's session bus. Without a bus, or with the name held by another
// Tarvelo, the program runs on without remote control and says so once on standard error.
ConsoleRemote* StartRemote(console::frmCtl& console, board::Form1& board, const lcd::LcdWindow* lcd = nullptr);

} // namespace tarvelo::remote
