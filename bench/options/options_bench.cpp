// options_bench.cpp: what creating the options dialog and pressing its OK cost, beside the board's own costs for the same work.
#include "board/board_layout.h"
#include "board/form1.h"
#include "digit/m_degit.h"
#include "options/frm_option.h"


#include <benchmark/benchmark.h>

namespace {

using tarvelo::board::Form1;

const tarvelo::ConsoleBacklight kBacklightOff{[](int i) { return i == 0; }, [](qint16) {}};

void BM_frmOptionCreation(benchmark::State& state)
{
    tarvelo::OptionStore options;
    Form1 board;
    for (auto _ : state) {
        tarvelo::frmOption dialog(options, board, kBacklightOff);
        benchmark::DoNotOptimize(dialog.M_Degit1());
    }
}
BENCHMARK(BM_frmOptionCreation)->Unit(benchmark::kMillisecond);

// Reference: the board window, a window of about as many controls.
void BM_Form1Creation(benchmark::State& state)
{
    for (auto _ : state) {
        Form1 board;
        benchmark::DoNotOptimize(board.Degit(84));
    }
}
BENCHMARK(BM_Form1Creation)->Unit(benchmark::kMillisecond);

void BM_SetProp(benchmark::State& state)
{
    tarvelo::OptionStore options;
    Form1 board;
    for (auto _ : state)
        tarvelo::SetProp(options, board, kBacklightOff);
}
BENCHMARK(BM_SetProp)->Unit(benchmark::kMicrosecond);

// Reference: the part of SetProp that redraws: three colours into each of the 86 digit cells.
void BM_CellColoursOnly(benchmark::State& state)
{
    Form1 board;
    const auto colour = [](M_Degit* cell) {
        cell->setBackColor(0x808080);
        cell->setBaseForeColor(0x969696);
        cell->setDegitForeColor(0x72D2F8);
    };
    for (auto _ : state) {
        for (int k = 1; k <= tarvelo::board::kCellCount; ++k)
            colour(board.Degit(k));
        colour(board.TimeDegit(0));
        colour(board.TimeDegit(1));
    }
}
BENCHMARK(BM_CellColoursOnly)->Unit(benchmark::kMicrosecond);

} // namespace
