// main.cpp: the tarvelo program; starts the application and the fare board, which starts the rest.
#include "board/form1.h"
#include "common/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvelo"));
    tarvelo::registerFontSubstitutions();

    tarvelo::board::Form1 board;
    board.Form_Load();
    board.show();
    return app.exec();
}
