// bench_app.cpp: the application in which the benchmarks of windows and drawing run.
#include "bench_app.h"

#include "common/fonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace tarvelo {

int RunWindowBenchmarks(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tarvelo
