// board_refresh_bench.cpp: one refresh of the board's 84 fare cells at ratios 1 and 2, against QLCDNumber and the floor.
#include "bench_screens.h"
#include "digit/m_degit.h"

#include <QApplication>
#include <QLCDNumber>
#include <QPainter>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCells = 84;
constexpr int kColumns = 12;
constexpr QSize kCellSize(52, 20);

// New three-digit fares each refresh, different from cell to cell.
int fareOf(int cell, int refresh)
{
    return 100 + (cell * 37 + refresh * 11) % 900;
}

// The cells as the board holds them: children of a window shown on a screen of the ratio, so
// that each one draws in that screen's device pixels and schedules its repaint there.
void BM_MDegitBoardRefresh(benchmark::State& state, qreal ratio)
{
    QScreen* screen = tarvelo::ScreenOfRatio(ratio);
    if (!screen) {
        state.SkipWithError("no screen of that ratio");
        return;
    }
    QWidget board;
    board.setScreen(screen);
    board.move(screen->geometry().topLeft());
    board.resize(kColumns * kCellSize.width(), kCells / kColumns * kCellSize.height());
    std::vector<M_Degit*> cells;
    for (int i = 0; i < kCells; ++i) {
        cells.push_back(new M_Degit(&board));
        cells.back()->setGeometry(QRect(QPoint(i % kColumns * kCellSize.width(), i / kColumns * kCellSize.height()), kCellSize));
        cells.back()->setDegitStyle(1);
        cells.back()->ResetDegit(false);
    }
    board.show();
    QApplication::processEvents();
    if (cells.front()->image().devicePixelRatio() != ratio) {
        state.SkipWithError("the cells are not on their screen");
        return;
    }
    int refresh = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i)
            cells[i]->setValue(fareOf(i, refresh));
        benchmark::DoNotOptimize(cells.back()->image().constBits());
        ++refresh;
    }
}
BENCHMARK_CAPTURE(BM_MDegitBoardRefresh, ratio_1, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MDegitBoardRefresh, ratio_2, 2.0)->Unit(benchmark::kMicrosecond);

void BM_QLCDNumberBoardRefresh(benchmark::State& state)
{
    std::vector<std::unique_ptr<QLCDNumber>> cells;
    std::vector<QImage> images;
    for (int i = 0; i < kCells; ++i) {
        cells.push_back(std::make_unique<QLCDNumber>(4));
        cells.back()->resize(kCellSize);
        images.emplace_back(kCellSize, QImage::Format_RGB32);
    }
    int refresh = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i) {
            cells[i]->display(fareOf(i, refresh));
            cells[i]->render(&images[i]);
        }
        benchmark::DoNotOptimize(images.back().constBits());
        ++refresh;
    }
}
BENCHMARK(BM_QLCDNumberBoardRefresh)->Unit(benchmark::kMicrosecond);

// Every cell's device pixels cleared to its background, as the least a refresh must do.
void BM_ClearFloor(benchmark::State& state, qreal ratio)
{
    std::vector<QImage> images(kCells, QImage(kCellSize * ratio, QImage::Format_RGB32));
    for (QImage& image : images)
        image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        for (QImage& image : images) {
            QPainter p(&image);
            p.fillRect(QRect(QPoint(0, 0), kCellSize), QColor(0x80, 0x80, 0x80));
        }
        benchmark::DoNotOptimize(images.back().constBits());
    }
}
BENCHMARK_CAPTURE(BM_ClearFloor, ratio_1, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ClearFloor, ratio_2, 2.0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvelo::RunOnTwoScreens(argc, argv);
}
