// startup_bench.cpp: a whole start of tarvelo to both windows shown, run in turn with the floor program,
// on the display as it is and under a window manager.
#include "program_run.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using namespace tarvelo::bench;

// tarvelo started in the sample routes' folder, as scripts/run starts it, then the floor: pair by
// pair, so that a drift in the machine's speed moves both. The time shown is tarvelo's.
void startUpPairs(benchmark::State& state)
{
    double tarvelo = 0, floor = 0;
    for (auto _ : state) {
        const double t = RunToEnd({TARVELO_PROGRAM, "--exit-when-shown"}, TARVELO_SAMPLES_DIR);
        const double f = RunToEnd({FLOOR_PROGRAM}, TARVELO_SAMPLES_DIR);
        if (t < 0 || f < 0) {
            state.SkipWithError("a program did not start and end by itself (no display? QT_QPA_PLATFORM=offscreen)");
            return;
        }
        state.SetIterationTime(t);
        tarvelo += t;
        floor += f;
    }
    state.counters["tarvelo_ms"] = benchmark::Counter(tarvelo * 1000, benchmark::Counter::kAvgIterations);
    state.counters["floor_ms"] = benchmark::Counter(floor * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = tarvelo / floor;
}

void BM_StartUpToBothWindowsShown(benchmark::State& state)
{
    startUpPairs(state);
}
BENCHMARK(BM_StartUpToBothWindowsShown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

bool windowManagerRuns()
{
    return RunToEnd({"wmctrl", "-m"}, {}) >= 0;
}

// The window manager of the display, or openbox started on it until the benchmarks end, as a
// desktop has one: the windows are framed and placed by it before they are shown.
class WindowManager {
public:
    WindowManager()
    {
        if (windowManagerRuns())
            return;
        // --replace: the X server may still hold the manager's place for one that ended just now.
        openbox_ = StartProgram({"openbox", "--replace"}, {});
        for (int i = 0; i < 100 && openbox_ > 0 && !windowManagerRuns(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~WindowManager()
    {
        if (openbox_ > 0)
            EndProgram(openbox_, std::chrono::seconds(2));
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    pid_t openbox_ = -1;
};

void BM_StartUpUnderWindowManager(benchmark::State& state)
{
    static const WindowManager manager;
    if (!windowManagerRuns()) {
        state.SkipWithError("no window manager (an X display with openbox and wmctrl is needed)");
        return;
    }
    startUpPairs(state);
}
BENCHMARK(BM_StartUpUnderWindowManager)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
