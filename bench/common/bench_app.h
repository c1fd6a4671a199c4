// bench_app.h: the benchmarks of a program run in an application with windows.
#pragma once

#include <functional>
#include <memory>

namespace tarvelo {

// Makes the application on the platform that QT_QPA_PLATFORM names (offscreen when it names
// none), with the program's font substitutions, and runs the benchmarks the command line asks
// for. setUp, when given, runs once the application exists; what it returns lives until the
// benchmarks have ended. Its result is main's.
int RunWindowBenchmarks(int argc, char** argv, const std::function<std::shared_ptr<void>()>& setUp = {});

} // namespace tarvelo
