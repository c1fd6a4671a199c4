// main.cpp: the tarvelo program; starts the application and the fare board, which starts the rest.
#include "board/form1.h"
#include "common/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvelo"));
    tarvelo::registerFontSubstitutions();

    // The program speaks Japanese throughout, so Qt's own pickers and buttons do too.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    tarvelo::board::Form1 board;
    board.Form_Load();
    board.show();
    return app.exec();
}
