// start_options.cpp: a small hand-written parser, and the scale passed to Qt through QT_SCALE_FACTOR.
#include "common/start_options.h"

#include "common/board_scale.h"
#include "common/excerpt.h"

#include <QCoreApplication>

#include <cstdio>

namespace tarvelo {
namespace {

// Turns the command line into options and hands the chosen scale to Qt through the environment,
// which Qt reads while the application object is being made. ApplyStartOptions must therefore run
// before that object exists. It keeps the previous state of the variable in two file-level
// variables, and a start-up routine puts that state back once Qt has read the scale. With a scale
// of exactly 1 the environment is left alone and no routine is registered.
constexpr int kOk = 0;
constexpr int kUsageError = 2;

// %1 and %2: the least and the greatest scale.
const char kUsage[] = R"(Usage: tarvelo [--scale F]
  --scale F          draw the whole program F times as large as the desktop draws it (%1 to %2),
                     for this run only; the board's right-button menu "表示倍率" keeps a scale
  --help             show this text
  --exit-when-shown  for tests: end as soon as both windows are shown, saving nothing
)";

const char kScaleFactor[] = "QT_SCALE_FACTOR";

QByteArray usage()
{
    // Each arg() call fills the lowest marker still open, so the least scale must come first.
    return QString::fromUtf8(kUsage).arg(kMinBoardScale).arg(kMaxBoardScale).toUtf8();
}

// File-level because a Qt start-up routine is a plain function without arguments and can get the
// saved state no other way.
bool scaleFactorWasSet = false;
QByteArray scaleFactorBefore;

// Qt has read the scale by the time the application runs its start-up routines.
void restoreScaleFactor()
{
    // The flag keeps a variable that was set but empty apart from one that was not set; qgetenv
    // returns an empty array for both.
    if (scaleFactorWasSet)
        qputenv(kScaleFactor, scaleFactorBefore);
    else
        qunsetenv(kScaleFactor);
}

} // namespace

// Reads from left to right and stops at the first error or at the first --help, so a mistake
// before --help is reported and one after it is not seen. When --scale is repeated, the last one
// counts.
StartParse ParseStartOptions(const QStringList& arguments)
{
    StartOptions o;
    const auto fail = [](const QString& error) { return StartParse{std::nullopt, error}; };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--help" || a == u"-h") {
            o.help = true;
            return {o, {}};
        }
        if (a == u"--exit-when-shown") {
            o.exitWhenShown = true;
            continue;
        }
        // The session manager restores the program with the session it saved; Qt reads it.
        if (a == u"-session") {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("-session needs the name of a saved session"));
            // Steps over the session's name, which would otherwise be refused as an unexpected
            // argument.
            ++i;
            continue;
        }
        QString value;
        if (a.startsWith(u"--scale=")) {
            // 8 is the length of "--scale=": "--scale=1.5" leaves "1.5", and "--scale=" leaves an
            // empty text, which fails as a number below.
            value = a.mid(8);
        } else if (a == u"--scale") {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("--scale needs a number %1").arg(BoardScaleRange()));
            // The next argument is taken whatever it looks like, so "--scale --help" is refused as
            // a bad number and shows no help.
            value = arguments[++i];
        } else {
            return fail(a.startsWith(u'-') ? QStringLiteral("unknown option %1").arg(a)
                                           : QStringLiteral("unexpected argument %1").arg(a));
        }
        bool ok = false;
        const double scale = value.toDouble(&ok);
        if (!ok || !IsBoardScale(scale))
            return fail(QStringLiteral("--scale takes a number %1, not \"%2\"").arg(BoardScaleRange(), Excerpt(value)));
        o.scale = scale;
    }
    return {o, {}};
}

QByteArray ScaleFactorFor(const QByteArray& environment, double scale)
{
    bool ok = false;
    const double desktop = environment.toDouble(&ok);
    // The two factors multiply: "2" in the environment and a scale of 1.5 give "3", while an empty
    // text, "0" or "abc" counts as 1 and gives "1.5". Twelve significant digits drop binary
    // rounding noise, so 1.1 times 1.1 is written "1.21".
    return QByteArray::number((ok && desktop > 0 ? desktop : 1.0) * scale, 'g', 12);
}

std::optional<int> ApplyStartOptions(int argc, char** argv, StartOptions* applied)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    const StartParse parse = ParseStartOptions(arguments);
    if (!parse.options) {
        std::fprintf(stderr, "tarvelo: %s\n%s", parse.error.toLocal8Bit().constData(), usage().constData());
        return kUsageError;
    }
    if (parse.options->help) {
        std::fputs(usage().constData(), stdout);
        return kOk;
    }
    if (applied)
        *applied = *parse.options;
    // The configuration folder is named after the program, and there is no application yet.
    QCoreApplication::setApplicationName(QStringLiteral("tarvelo"));
    // The argument of value_or is evaluated even when --scale was given, so the remembered scale
    // is loaded on every normal start and the name above must be set first.
    const double scale = parse.options->scale.value_or(LoadBoardScale());
    if (scale != 1.0) {
        scaleFactorWasSet = qEnvironmentVariableIsSet(kScaleFactor);
        scaleFactorBefore = qgetenv(kScaleFactor);
        qputenv(kScaleFactor, ScaleFactorFor(scaleFactorBefore, scale));
        qAddPreRoutine(restoreScaleFactor);
    }
    return std::nullopt;
}

} // namespace tarvelo
