// bench_app.cpp: the application in which the benchmarks of windows and drawing run.
#include "bench_app.h"

#include "common/fonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace tarvelo {

int RunWindowBenchmarks(int argc, char** argv, const std::function<std::shared_ptr<void>()>& setUp)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerFontSubstitutions();
    const std::shared_ptr<void> kept = setUp ? setUp() : nullptr;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tarvelo
