// main.cpp: tarvelo-route, the route editor: make and change a route's fares, announcements and readings in a window.
#include "route_edit_ui/route_window.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace {

// Starts the route editor's window, or prints the help text and leaves. main looks for the help
// option in the raw arguments first, then creates the application, shows the window and passes it
// the file to open. The event loop runs after that, and its result is the exit status.
const char kHelp[] = R"(Usage:
  tarvelo-route [FILE]     edit a route: FILE is a fare data file NN.hy3 or a route CSV of hy3tool
  tarvelo-route --help     show this text

The route editor of Tarvelo. It opens NN.hy3 with the announcement file NNtp.csv and the
readings.csv beside it, and saves them all, each whole or not at all: a file opened and saved
unchanged stays byte for byte the same, and the fare data file is what "hy3tool pack" writes.
The names of data columns 85..150 and the distances of the stops are the editor's own and
kept beside the route in NN.route.txt, which the board does not read.

Pages:
  停留所   the stops: name, ticket number issued there, data columns 85..150
  運賃     the fares: a row per stop alighted at, a column per ticket number 1..84, and the
           distance from the first stop; helpers fill them by distance or by fare zones
  放送     the announcement lines, each with its reading and a "▶" that speaks it with the
           simulator's voice, and the readings table below

File > ボードで確認 (F5) saves the route and shows the selected stop on the running
simulator through its session-bus remote; with none running, it offers to start one in the
route's folder.

Exit status: 0.
)";

} // namespace

int main(int argc, char** argv)
{
    // Runs before QApplication is made, which needs a display, so the help also works in a bare
    // terminal. The option counts at any position, even after a file name.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvelo"));
    QApplication::setDesktopFileName(QStringLiteral("tarvelo-route"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tarvelo-route")));
    tarvelo::RouteWindow window;
    window.show();
    // QApplication has by now taken out the options meant for Qt itself, such as -platform, so
    // entry 1 is the first argument left for the editor.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.openFile(arguments.at(1));
    return app.exec();
}
