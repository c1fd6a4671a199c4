// form1_bench.cpp: what the board costs at start-up (creating its 87 cells and 85 labels and
// running its start-up steps) and each time the options renumber the labels.
#include "board/form1.h"


#include <benchmark/benchmark.h>

namespace {

using tarvelo::board::Form1;

void BM_BoardStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        Form1 board;
        board.Form_Load();
        benchmark::DoNotOptimize(board.Degit(84));
    }
}
BENCHMARK(BM_BoardStartUp)->Unit(benchmark::kMillisecond);

void BM_SeirikenNumSet(benchmark::State& state)
{
    Form1 board;
    int style = 0;
    for (auto _ : state) {
        board.SeirikenNumSet(style, style % 2);
        style = (style + 1) % 12;
    }
}
BENCHMARK(BM_SeirikenNumSet)->Unit(benchmark::kMicrosecond);

void BM_InitFareCells(benchmark::State& state)
{
    Form1 board;
    for (auto _ : state)
        board.InitFareCells();
}
BENCHMARK(BM_InitFareCells)->Unit(benchmark::kMicrosecond);

} // namespace
