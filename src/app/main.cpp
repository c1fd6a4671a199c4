// main.cpp: the tarvelo program; starts the board and the console, and ends when the console is closed.
#include "board/form1.h"
#include "common/fonts.h"
#include "console/frm_ctl.h"
#include "console/preview_box.h"
#include "options/frm_option.h"
#include "options/option_store.h"
#include "options/set_prop.h"
#include "remote/start_remote.h"
#include "sound/snd_watch.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvelo"));
    // Only a confirmed closing of the console ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    tarvelo::registerFontSubstitutions();

    // The program speaks Japanese throughout, so Qt's own pickers and buttons do too.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // A MIDI sound in the options has its soundfont ready before it first plays.
    tarvelo::SndWatchOptions(tarvelo::Options());

    tarvelo::board::Form1 board;
    board.Form_Load();
    tarvelo::console::frmCtl console(board);
    tarvelo::frmOption options(tarvelo::Options(), board,
                               {[&console](int m) { return console.backlightMode() == m; },
                                [&console](qint16 m) { console.Option4_Click(m); }},
                               {console.picSeirikenPrev(), console.Combo1()});
    console.setOptionsDialog(&options);
    board.setConsoleWindow(&console);
    // The labels shown in their colours for the three backlight modes, applied once; applying
    // ends with the backlight mode OFF.
    tarvelo::SetStartUpValues(tarvelo::Options());
    options.SetProp();
    tarvelo::remote::StartRemote(console, board);
    QObject::connect(&console, &tarvelo::console::frmCtl::shutdownConfirmed, &app, [] { QApplication::exit(0); });

    // Placed before it is shown too, so that it appears in its corner from the start.
    console.PlaceAtBottomRight();
    console.show();
    console.raise();
    console.PlaceAtBottomRight();
    board.show();
    return app.exec();
}
