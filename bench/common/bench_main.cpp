// bench_main.cpp: the main of the benchmarks of windows and drawing: an offscreen application
// unless QT_QPA_PLATFORM names a platform.
#include "bench_app.h"

int main(int argc, char** argv)
{
    return tarvelo::RunWindowBenchmarks(argc, argv);
}
