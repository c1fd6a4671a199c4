// board_ratio_bench.cpp: a full refresh of the board (84 new fares, then the window repainted) on a
// screen of ratio 2 beside the same on a plain screen, both screens in one run.
#include "bench_screens.h"
#include "board/form1.h"
#include "digit/m_degit.h"

#include <QApplication>
#include <QScreen>

#include <benchmark/benchmark.h>

namespace {

using tarvelo::board::Form1;

// New three-digit fares each refresh, different from cell to cell.
qint16 fareOf(int cell, int refresh)
{
    return qint16(100 + (cell * 37 + refresh * 11) % 900);
}

// Fares into every cell (the cells draw themselves), then, for a full refresh, the whole window
// painted as a screen shows it.
void refresh(benchmark::State& state, qreal ratio, bool paint)
{
    QScreen* screen = tarvelo::ScreenOfRatio(ratio);
    if (!screen) {
        state.SkipWithError("no screen of that ratio");
        return;
    }
    Form1 board;
    board.Form_Load();
    board.setScreen(screen);
    board.move(screen->geometry().topLeft());
    board.show();
    QApplication::processEvents();
    if (board.devicePixelRatio() != ratio || board.Degit(1)->image().devicePixelRatio() != ratio) {
        state.SkipWithError("the board is not on its screen");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        for (int k = 1; k <= 84; ++k)
            board.Degit(k)->setValue(fareOf(k, n));
        if (paint)
            board.repaint();
        ++n;
    }
}

void BM_BoardRefresh(benchmark::State& state, qreal ratio)
{
    refresh(state, ratio, true);
}
BENCHMARK_CAPTURE(BM_BoardRefresh, ratio_1, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BoardRefresh, ratio_2, 2.0)->Unit(benchmark::kMicrosecond);

// The cells' own drawing alone, where the four times as many pixels show most.
void BM_CellsDraw(benchmark::State& state, qreal ratio)
{
    refresh(state, ratio, false);
}
BENCHMARK_CAPTURE(BM_CellsDraw, ratio_1, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CellsDraw, ratio_2, 2.0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvelo::RunOnTwoScreens(argc, argv);
}
