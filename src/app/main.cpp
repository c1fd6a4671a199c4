// main.cpp: the tarvelo program; starts the board and the console, and ends when the console is closed, the session ends or a stop signal comes.
#include "app/platform_choice.h"
#include "app/session_watch.h"
#include "app/startup.h"
#include "app/stop_signals.h"
#include "board/form1.h"
#include "common/fonts.h"
#include "common/shown_watch.h"
#include "common/start_options.h"
#include "console/frm_ctl.h"
#include "lcd/lcd_window.h"
#include "options/option_store.h"
#include "remote/start_remote.h"
#include "sound/option_watch.h"
#include "speech/espeak.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    tarvelo::StartOptions start;
    if (const std::optional<int> exitCode = tarvelo::ApplyStartOptions(argc, argv, &start))
        return *exitCode;
    // Both take as long as a good part of the application's start, which needs neither.
    std::jthread speech = tarvelo::LoadEspeakAhead();
    std::jthread fontConfig = tarvelo::ReadFontConfigAhead();
    tarvelo::ChooseWindowPlatform();
    QApplication app(argc, argv);
    fontConfig.join();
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

    tarvelo::Program program;
    program.Start();
    if (start.exitWhenShown)
        tarvelo::ExitWhenShown({&program.shownBoard(), &program.console()});
    tarvelo::remote::StartRemote(program.console(), program.board(), &program.lcd());
    QObject::connect(&program.console(), &tarvelo::console::frmCtl::shutdownConfirmed, &app,
                     [] { QApplication::exit(0); });
    // Besides the console, the session manager and the stop signals end the program.
    tarvelo::SessionWatch session(program);
    tarvelo::StopSignals stops;
    QObject::connect(&stops, &tarvelo::StopSignals::stopRequested, &session, &tarvelo::SessionWatch::Stop);
    return app.exec();
}
