// startup_floor.cpp: the floor of any Qt Widgets program's start-up: two empty windows of the board's
// and the console's sizes, shown, then the end, judged shown by the same watch as tarvelo's.
#include "board/board_layout.h"
#include "common/shown_watch.h"
#include "console/console_layout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget board, console;
    board.resize(tarvelo::board::kBoardWidth, tarvelo::board::kBoardHeight);
    console.resize(tarvelo::console::kConsoleWidth, tarvelo::console::kConsoleHeight);
    tarvelo::ExitWhenShown({&board, &console});
    console.show();
    board.show();
    return app.exec();
}
