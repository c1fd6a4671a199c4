// lcd_bench.cpp: the LCD's stop update (both panes) and page turn at ratios 1 and 2, DispData with the
// LCD beside the LED board against the LED board alone, and the process CPU while the pages turn.
#include "board/form1.h"
#include "console/frm_ctl.h"
#include "fare/data_io.h"
#include "lcd/lcd_extra.h"
#include "lcd/lcd_face.h"
#include "lcd/lcd_window.h"
#include "options/option_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

using namespace tarvelo;

const QString kSamples = QStringLiteral(TARVELO_SAMPLES_DIR);

// Sample route 301 with its IC table, as the LCD shows it from stop 100 on: 30 to 84 ticket
// numbers, two or three pages, both rows.
struct Route301 {
    Route301()
    {
        loaded = io.LoadFareFile(kSamples + QStringLiteral("/301.hy3"), 1);
        extra = lcd::LoadLcdExtra(lcd::LcdExtraPath(kSamples + u'/', QStringLiteral("301"))).extra;
    }
    lcd::LcdStop stop(int row) const
    {
        return lcd::LcdStopAt({io.fareTable(), row, io.RowCount, 1, false, route, extra});
    }
    DataIo io;
    lcd::LcdExtra extra;
    QString route = QStringLiteral("301");
    bool loaded = false;
};

constexpr int kFirstRow = 100;
constexpr int kRows = 200;

// What a new stop costs the LCD: its fares, pages and texts worked out, both panes drawn.
void BM_LcdStopUpdate(benchmark::State& state)
{
    const Route301 route;
    if (!route.loaded || !route.extra.hasIc()) {
        state.SkipWithError("sample route 301 or its LCD data did not load");
        return;
    }
    lcd::LcdFace face(qreal(state.range(0)));
    lcd::LcdScene scene;
    scene.mode = lcd::LcdMode::Stop;
    int i = 0;
    for (auto _ : state) {
        scene.stop = route.stop(kFirstRow + i++ % kRows);
        face.Draw(scene);
        benchmark::DoNotOptimize(face.image().constBits());
    }
}
BENCHMARK(BM_LcdStopUpdate)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same on a face that has drawn nothing yet: every glyph, digit and text, rasterised anew, as
// for the first stop after the program starts.
void BM_LcdFirstStop(benchmark::State& state)
{
    const Route301 route;
    lcd::LcdScene scene;
    scene.mode = lcd::LcdMode::Stop;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto face = std::make_unique<lcd::LcdFace>(qreal(state.range(0)));
        state.ResumeTiming();
        scene.stop = route.stop(kFirstRow + i++ % kRows);
        face->Draw(scene);
        benchmark::DoNotOptimize(face->image().constBits());
    }
}
BENCHMARK(BM_LcdFirstStop)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A turn of the pages at the last stop: the fare pane and the second name drawn anew.
void BM_LcdPageTurn(benchmark::State& state)
{
    const Route301 route;
    lcd::LcdFace face(qreal(state.range(0)));
    lcd::LcdScene scene;
    scene.mode = lcd::LcdMode::Stop;
    scene.stop = route.stop(route.io.RowCount);
    if (scene.stop.pageCount() < 2) {
        state.SkipWithError("the last stop has one page");
        return;
    }
    face.Draw(scene);
    for (auto _ : state) {
        ++scene.page;
        ++scene.nameTurn;
        face.DrawTurn(scene);
        benchmark::DoNotOptimize(face.image().constBits());
    }
}
BENCHMARK(BM_LcdPageTurn)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The console with route 301 set, the LED board shown, and the LCD beside it when asked for.
struct Program {
    explicit Program(bool withLcd)
    {
        Options().reset();
        Options().setText(u"Text2(0)", kSamples);
        board.Form_Load();
        console.setLampWait([](int) {});
        if (withLcd) {
            console.addBoard(lcd, lcd);
            lcd.show();
        }
        board.show();
        QCoreApplication::processEvents();
        loaded = console.SetRoute("301", "") == console::OpResult::Done;
    }
    board::Form1 board;
    lcd::LcdWindow lcd;
    console::frmCtl console{board};
    bool loaded = false;
};

// The console's display update of a stop, on the LED board alone (0) or with the LCD beside it (1).
void BM_DispData(benchmark::State& state)
{
    Program program(state.range(0) == 1);
    if (!program.loaded) {
        state.SkipWithError("route 301 did not load");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        program.console.DispData(kFirstRow + i++ % kRows);
        benchmark::DoNotOptimize(program.lcd.face().constBits());
    }
}
BENCHMARK(BM_DispData)->ArgName("lcd")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The whole program at the last stop of route 301 with the LCD shown and its pages turning at
// the shortest page time, the LED board's strip still: the share of one core the process uses.
void BM_PagesTurning(benchmark::State& state)
{
    Program program(true);
    if (!program.loaded) {
        state.SkipWithError("route 301 did not load");
        return;
    }
    program.console.DispData(dataIo().RowCount);
    constexpr int kPageSeconds = 3;
    program.lcd.setPageSeconds(kPageSeconds);
    int turns = 0;
    QObject::connect(&program.lcd, &lcd::LcdWindow::pageTurned, [&] { ++turns; });
    double cpu = 0;
    double seconds = 0;
    for (auto _ : state) {
        const double start = processCpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(2 * kPageSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += processCpuSeconds() - start;
        seconds += 2 * kPageSeconds;
    }
    if (turns == 0)
        state.SkipWithError("the pages did not turn");
    state.counters["core_percent"] = benchmark::Counter(100 * cpu / seconds);
    state.counters["turns"] = turns;
}
BENCHMARK(BM_PagesTurning)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
