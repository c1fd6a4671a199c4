// startup_bench.cpp: a whole start of tarvelo to both windows shown, run in turn with the floor program.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

namespace {

// Runs a program in a folder to its end, its output dropped. Its wall time in seconds, from
// before the process exists until it has been reaped, or a negative figure when it failed.
double RunToEnd(const char* program, const char* folder, bool exitWhenShown)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char option[] = "--exit-when-shown";
    char* argv[] = {const_cast<char*>(program), exitWhenShown ? option : nullptr, nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

// tarvelo started in the sample routes' folder, as scripts/run starts it, then the floor: pair by
// pair, so that a drift in the machine's speed moves both. The time shown is tarvelo's.
void BM_StartUpToBothWindowsShown(benchmark::State& state)
{
    double tarvelo = 0, floor = 0;
    for (auto _ : state) {
        const double t = RunToEnd(TARVELO_PROGRAM, TARVELO_SAMPLES_DIR, true);
        const double f = RunToEnd(FLOOR_PROGRAM, TARVELO_SAMPLES_DIR, false);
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
BENCHMARK(BM_StartUpToBothWindowsShown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
