// bench_main.cpp: the main of the benchmarks of windows and drawing: an offscreen application
// unless QT_QPA_PLATFORM names a platform.
#include "bench_app.h"

#include <QByteArray>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return tarvelo::RunWindowBenchmarks(argc, argv);
}
