// main.cpp: options-shot, pictures of the options dialog's reachable pages (both sound sub-pages) as PNG files.
#include "board/form1.h"
#include "common/fonts.h"
#include "options/frm_option.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

// Sets up an options dialog with fixed settings, then clicks through its tabs and saves a picture
// of each listed page in the given folder. The clicking runs from a timer once the event loop has
// started, and its last act is to quit that loop. Until then main waits in exec, which keeps the
// dialog and the other locals the lambda refers to alive. One failed picture does not stop the
// rest.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Tested after QApplication is built, because Qt takes its own options out of argc and argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: options-shot OUT_DIR\n");
        return 2;
    }
    tarvelo::registerFontSubstitutions();
    const QDir out(QString::fromLocal8Bit(argv[1]));

    tarvelo::OptionStore options;
    options.setState(u"Option3(1)", -1);
    options.setState(u"chkUseSeiriPrev", 1);
    options.setState(u"Check3(0)", 1);
    options.setState(u"Check3(3)", 1);
    options.setText(u"Text2(0)", QStringLiteral("/home/user/運賃データ"));
    tarvelo::board::Form1 board;
    tarvelo::frmOption dialog(options, board, {});
    dialog.show();

    int failures = 0;
    // The tab pressed, the sound sub-page pressed (or none), the picture's name.
    const struct {
        const char* tab;
        const char* subPage;
        const char* file;
    } shots[] = {
        {"Option1(0)", nullptr, "options-page1.png"},
        {"Option1(1)", nullptr, "options-page2.png"},
        {"Option1(2)", nullptr, "options-page3.png"},
        {"Option1(4)", "Option5(1)", "options-page5.png"},
        {"Option1(4)", "Option5(0)", "options-page5-announcement.png"},
        {"Option1(5)", nullptr, "options-page6.png"},
    };
    QTimer::singleShot(500, [&] {
        for (const auto& shot : shots) {
            dialog.control<QAbstractButton>(QString::fromLatin1(shot.tab))->click();
            // The sub-page button is clicked after its tab; a null name leaves the tab as it
            // opened.
            if (shot.subPage)
                dialog.control<QAbstractButton>(QString::fromLatin1(shot.subPage))->click();
            // Handles the events the clicks left pending before the page is grabbed.
            QApplication::processEvents();
            const QString file = out.filePath(QString::fromLatin1(shot.file));
            if (!dialog.grab().save(file)) {
                std::fprintf(stderr, "options-shot: cannot write %s\n", qPrintable(file));
                ++failures;
            }
        }
        app.quit();
    });
    app.exec();
    return failures == 0 ? 0 : 1;
}
