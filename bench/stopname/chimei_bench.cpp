// chimei_bench.cpp: SetChimei of a 20-character name, and process CPU over a second of scrolling against an idle second.
#include "stopname/chimei_ctl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

const QString kTwentyChars = QStringLiteral("市立総合病院前バスターミナル北口三番乗場");

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void BM_SetChimeiTwentyCharacters(benchmark::State& state)
{
    tarvelo::ChimeiCtl_B ctl;
    for (auto _ : state) {
        ctl.SetChimei(kTwentyChars);
        benchmark::DoNotOptimize(ctl.stripImage().constBits());
    }
}
BENCHMARK(BM_SetChimeiTwentyCharacters)->Unit(benchmark::kMicrosecond);

// One second of the event loop with the strip scrolling (Speed as the first argument) or
// idle (Speed 0), on screen or hidden as the board's strip is (second argument 1 or 0);
// the counter is the share of one core the process used meanwhile.
void BM_EventLoopSecond(benchmark::State& state)
{
    const auto speed = qint16(state.range(0));
    QWidget window;
    auto* ctl = new tarvelo::ChimeiCtl_B(&window);
    ctl->setGeometry(0, 0, 35, 192);
    window.resize(35, 192);
    window.show();
    ctl->setVisible(state.range(1) != 0);
    ctl->applyStored({.ForeColor = 0x80C0FF, .Speed = speed, .ScrollStartWait = 0, .Appearance = 0});
    ctl->SetChimei(speed > 0 ? kTwentyChars : QStringLiteral("駅前"));
    QCoreApplication::processEvents();
    double cpu = 0;
    for (auto _ : state) {
        const double start = processCpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += processCpuSeconds() - start;
    }
    state.counters["core_percent"] = benchmark::Counter(100 * cpu / double(state.iterations()));
    state.counters["scrolling"] = ctl->scrolling();
}
BENCHMARK(BM_EventLoopSecond)
    ->ArgNames({"Speed", "shown"})
    ->Args({0, 1})
    ->Args({5, 1})
    ->Args({200, 1})
    ->Args({2000, 1})
    ->Args({5, 0})
    ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
