// bench_app.h: the benchmarks of a program run in an application with windows.
#pragma once

namespace tarvelo {

// Makes the application on the platform that QT_QPA_PLATFORM names, with the program's font
// substitutions, and runs the benchmarks the command line asks for. Its result is main's.
int RunWindowBenchmarks(int argc, char** argv);

} // namespace tarvelo
