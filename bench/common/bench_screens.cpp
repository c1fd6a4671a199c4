// bench_screens.cpp: the offscreen platform given a plain screen and one of ratio 2 side by side.
#include "bench_screens.h"

#include "bench_app.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>

namespace tarvelo {

int RunOnTwoScreens(int argc, char** argv)
{
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    // The second screen starts at x = 1280, where the first ends, so a position belongs to one
    // screen only.
    screens.write(R"({"screens": [
        {"name": "plain", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "double", "x": 1280, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    // The platform plug-in opens the file by its name, so the buffered text must be written out
    // first.
    screens.flush();
    // Set before RunWindowBenchmarks makes the application, which keeps a platform already named.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    return RunWindowBenchmarks(argc, argv);
}

QScreen* ScreenOfRatio(qreal ratio)
{
    // Exact comparison holds, as 1 and 2 have exact floating-point values.
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

} // namespace tarvelo
