// start_scale_check.cpp: starts an application the way tarvelo does, after its start options, and
// checks the pixel ratio Qt gives it and the environment left for programs it would start.
//   TARVELO_EXPECT_RATIO=r [TARVELO_EXPECT_FACTOR=f|unset] start_scale_check [tarvelo's options]
#include "common/start_options.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const std::optional<int> exitCode = tarvelo::ApplyStartOptions(argc, argv))
        return 10 + *exitCode;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const double expected = qEnvironmentVariable("TARVELO_EXPECT_RATIO").toDouble();
    const QByteArray factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR") : "unset";
    int failures = 0;
    if (app.devicePixelRatio() != expected) {
        std::fprintf(stderr, "pixel ratio %g, wanted %g\n", app.devicePixelRatio(), expected);
        ++failures;
    }
    if (factor != qgetenv("TARVELO_EXPECT_FACTOR")) {
        std::fprintf(stderr, "QT_SCALE_FACTOR left as %s, wanted %s\n", factor.constData(),
                     qgetenv("TARVELO_EXPECT_FACTOR").constData());
        ++failures;
    }
    return failures;
}
