// board_refresh_bench.cpp: one refresh of the board's 84 fare cells, against QLCDNumber and the floor.
#include "digit/m_degit.h"

#include <QLCDNumber>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCells = 84;
constexpr QSize kCellSize(52, 20);

// New three-digit fares each refresh, different from cell to cell.
int fareOf(int cell, int refresh)
{
    return 100 + (cell * 37 + refresh * 11) % 900;
}

void BM_MDegitBoardRefresh(benchmark::State& state)
{
    std::vector<std::unique_ptr<M_Degit>> cells;
    for (int i = 0; i < kCells; ++i) {
        cells.push_back(std::make_unique<M_Degit>());
        cells.back()->resize(kCellSize);
        cells.back()->setDegitStyle(1);
        cells.back()->ResetDegit(false);
    }
    int refresh = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i)
            cells[i]->setValue(fareOf(i, refresh));
        benchmark::DoNotOptimize(cells.back()->image().constBits());
        ++refresh;
    }
}
BENCHMARK(BM_MDegitBoardRefresh)->Unit(benchmark::kMicrosecond);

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

void BM_ClearFloor(benchmark::State& state)
{
    std::vector<QImage> images(kCells, QImage(kCellSize, QImage::Format_RGB32));
    for (auto _ : state) {
        for (QImage& image : images) {
            QPainter p(&image);
            p.fillRect(image.rect(), QColor(0x80, 0x80, 0x80));
        }
        benchmark::DoNotOptimize(images.back().constBits());
    }
}
BENCHMARK(BM_ClearFloor)->Unit(benchmark::kMicrosecond);

} // namespace
