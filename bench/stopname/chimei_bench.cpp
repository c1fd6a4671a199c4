// chimei_bench.cpp: SetChimei of a 20-character name, and process CPU over a second of scrolling against an
// idle second, the bare wake-ups of the same steps, and the same steps slept through without an event loop.
#include "stopname/chimei_ctl.h"
#include "stopname/chimei_layout.h"
#include "stopname/chimei_scroll.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

namespace {

const QString kTwentyChars = QStringLiteral("市立総合病院前バスターミナル北口三番乗場");

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Runs one second per iteration; the counter is the share of one core the process used meanwhile.
template <typename RunSecond>
void measureSeconds(benchmark::State& state, RunSecond runSecond)
{
    double cpu = 0;
    for (auto _ : state) {
        const double start = processCpuSeconds();
        runSecond();
        cpu += processCpuSeconds() - start;
    }
    state.counters["core_percent"] = benchmark::Counter(100 * cpu / double(state.iterations()));
}

void measureLoopSeconds(benchmark::State& state)
{
    measureSeconds(state, [] {
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    });
}

void startTwentyCharacterScroll(tarvelo::stopname::ChimeiScroll& scroll, qint64 now)
{
    scroll.start(now, tarvelo::stopname::kWindowHeight, tarvelo::stopname::kGlyphPitch * int(kTwentyChars.size()), 0);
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
// idle (Speed 0), on screen or hidden as the board's strip is (second argument 1 or 0).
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
    measureLoopSeconds(state);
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

// The floor of a scroll at a Speed: the thread woken at the very times the strip above shows
// a step, and nothing moved or painted.
void BM_StepWakeupsAlone(benchmark::State& state)
{
    const auto speed = int(state.range(0));
    tarvelo::stopname::ChimeiScroll scroll;
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    qint64 lastStep = 0;
    const auto schedule = [&] {
        if (const auto due = scroll.nextStep(lastStep, speed, 0))
            timer.start(int(std::max<qint64>(*due - clock.elapsed(), 0)));
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        lastStep = clock.elapsed();
        scroll.advance(lastStep, speed, 0);
        schedule();
    });
    startTwentyCharacterScroll(scroll, clock.elapsed());
    schedule();
    measureLoopSeconds(state);
}
BENCHMARK(BM_StepWakeupsAlone)
    ->ArgNames({"Speed"})
    ->Arg(5)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The kernel's share of that floor: the thread sleeps until each of the same times itself, with no
// event loop, so that what the loop adds to each wake-up shows beside it.
void BM_StepSleepsAlone(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto speed = int(state.range(0));
    const Clock::time_point origin = Clock::now();
    const auto elapsedMs = [origin] {
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - origin).count());
    };
    tarvelo::stopname::ChimeiScroll scroll;
    qint64 lastStep = 0;
    startTwentyCharacterScroll(scroll, elapsedMs());
    measureSeconds(state, [&] {
        const qint64 end = elapsedMs() + 1000;
        for (std::optional<qint64> due = scroll.nextStep(lastStep, speed, 0); due && *due < end;
             due = scroll.nextStep(lastStep, speed, 0)) {
            std::this_thread::sleep_until(origin + std::chrono::milliseconds(*due));
            lastStep = elapsedMs();
            scroll.advance(lastStep, speed, 0);
        }
        std::this_thread::sleep_until(origin + std::chrono::milliseconds(end));
    });
}
BENCHMARK(BM_StepSleepsAlone)
    ->ArgNames({"Speed"})
    ->Arg(5)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
