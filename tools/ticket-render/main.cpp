// main.cpp: ticket-render, draws a ticket plug-in with given stop values into a PNG, for people writing plug-ins.
#include "common/board_scale.h"
#include "common/device_pixels.h"
#include "common/excerpt.h"
#include "common/fonts.h"
#include "companion/ticket/plugin_cache.h"
#include "companion/ticket/ticket_render.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <map>

// Reads a ticket plug-in and, when a second name is given, draws it with the values from the
// options and saves the picture there. The options are checked before the plug-in is read, and the
// plug-in is read before anything is drawn, so refused input leaves no picture. Wrong usage ends
// with status 2, a file that cannot be read or written with 1.
int main(int argc, char** argv)
{
    // Qt picks its platform while QGuiApplication is constructed, so this has to come first. The
    // offscreen platform needs no display; a platform the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Draws a ticket plug-in (.4SP) into a PNG, or reports what is wrong with it."));
    cli.addHelpOption();
    cli.addPositionalArgument(QStringLiteral("plugin"), QStringLiteral("the plug-in file"));
    cli.addPositionalArgument(QStringLiteral("out"), QStringLiteral("the PNG to write (leave out to check the file only)"));
    struct Option {
        const char* name;
        const char* help;
        const char* value;
    };
    // The last column is the default used when the option is left out, so a plug-in can be drawn
    // with no options at all.
    const Option options[] = {
        {"stop", "stop name", "市立病院前"},
        {"date", "date, mm-dd-yyyy or yyyy/mm/dd", "04-05-2024"},
        {"time", "time, hh:mm:ss", "08:15:30"},
        {"route", "route number", "25"},
        {"ticket", "ticket number", "12"},
        {"position", "stop position", "3"},
        {"company", "company index, -1 for none", "-1"},
        {"ratio", "device pixel ratio of the picture, as Tarvelo's scales: from 0.5 to 4", "1"},
    };
    // Help and defaults are read as UTF-8 because the default stop name is Japanese, which Latin-1
    // would garble.
    for (const Option& o : options) {
        cli.addOption({QString::fromLatin1(o.name), QString::fromUtf8(o.help), QStringLiteral("value"),
                       QString::fromUtf8(o.value)});
    }
    // Prints the help or an error about an unknown option and ends the program itself, so the code
    // below sees known options only.
    cli.process(app);
    const QStringList args = cli.positionalArguments();
    if (args.isEmpty() || args.size() > 2)
        cli.showHelp(2);
    // Beyond the scales the program draws at a picture is too large to make, or has no pixels.
    const QString ratioText = cli.value(QStringLiteral("ratio"));
    bool ratioRead = false;
    const double ratio = ratioText.toDouble(&ratioRead);
    if (!ratioRead || !tarvelo::IsBoardScale(ratio)) {
        std::fprintf(stderr, "ticket-render: --ratio takes a number %s, the scales Tarvelo draws at, not \"%s\"\n",
                     qPrintable(tarvelo::BoardScaleRange()), qPrintable(tarvelo::Excerpt(ratioText)));
        return 2;
    }

    // A number that is not one would otherwise draw as 0, as if it had been given.
    std::map<QString, int> numbers;
    for (const char* name : {"route", "ticket", "position", "company"}) {
        const QString option = QString::fromLatin1(name);
        bool read = false;
        // toInt also refuses fractions and values too large for an int, so "2.5" ends here instead
        // of being cut to 2.
        numbers[option] = cli.value(option).toInt(&read);
        if (!read) {
            std::fprintf(stderr, "ticket-render: --%s takes a whole number, not \"%s\"\n", name,
                         qPrintable(tarvelo::Excerpt(cli.value(option))));
            return 2;
        }
    }

    // The plug-in is opened by the bytes it was named with; the picture is written through Qt,
    // which knows names only as text.
    if (args.size() == 2 && !tarvelo::FilePath::fromArgument(args[1], argc, argv).isText()) {
        std::fprintf(stderr, "ticket-render: %s: the name is not valid UTF-8, so no picture can be written under it\n",
                     qPrintable(args[1]));
        return 1;
    }
    const companion::ticket::ParseResult read
        = companion::ticket::readPluginFile(tarvelo::FilePath::fromArgument(args[0], argc, argv));
    if (!read.plugin) {
        // Written as file:line: message, the form many editors can jump to.
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(args[0]), read.line, qPrintable(read.error));
        return 1;
    }
    // Without an output name the run is a check: the plug-in was read, and success prints nothing.
    if (args.size() == 1)
        return 0;

    // Done before the drawing, because a substitution has to be known when a font is looked up.
    tarvelo::registerFontSubstitutions();
    const auto& h = read.plugin->header;
    QImage image = tarvelo::DeviceImage(QSize(h.width, h.height), ratio);
    // Parts of the ticket that nothing draws on come out white.
    image.fill(Qt::white);
    QPainter painter(&image);
    // A name used here must also be in the loop that fills numbers, since at throws on a missing
    // one.
    auto number = [&](const char* name) { return numbers.at(QString::fromLatin1(name)); };
    companion::ticket::drawTicket(painter, *read.plugin,
                                  {cli.value(QStringLiteral("stop")), cli.value(QStringLiteral("date")),
                                   cli.value(QStringLiteral("time")), number("route"), number("ticket"),
                                   number("position"), number("company")});
    // The painter has to let go of the image before it is saved, so that all drawing is in it.
    painter.end();
    // With no format given, Qt goes by the suffix of the name, so a name without a known suffix
    // fails here.
    if (!image.save(args[1])) {
        std::fprintf(stderr, "ticket-render: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
