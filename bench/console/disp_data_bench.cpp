// disp_data_bench.cpp: DispData of a full row (84 fares, information digits, stop name), with and
// without the barcode ticket plug-in drawing the preview, beside the bare 84-cell refresh.
#include "board/board_layout.h"
#include "board/form1.h"
#include "console/frm_ctl.h"
#include "controls/preview_box.h"
#include "digit/m_degit.h"
#include "fare/data_io.h"
#include "fare/fare_file.h"
#include "options/frm_option.h"
#include "options/option_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace tarvelo;

constexpr int kStops = 40;
constexpr int kCells = board::kCellCount;

// New three-digit fares at every stop, different from cell to cell.
int fareOf(int cell, int stop)
{
    return 100 + (cell * 37 + stop * 11) % 900;
}

// A route of kStops stops with fares in all 84 columns, loaded as route 1 at section 1, on a
// console that is shown (its preview box has its picture only then). With a plug-in, the
// preview is in use and the plug-in is loaded as the options page loads it.
struct LoadedRoute {
    explicit LoadedRoute(const QString& plugin = {})
    {
        std::vector<FareRecord> records(kStops);
        for (int i = 0; i < kStops; ++i) {
            records[size_t(i)].Name = QByteArray("\x92\xe2\x97\xaf\x8f\x8a") + QByteArray::number(i); // 停留所
            records[size_t(i)].TicketNo = std::int16_t(i + 1);
            for (int k = 1; k <= kCells; ++k)
                records[size_t(i)].Values[size_t(k - 1)] = std::int16_t(fareOf(k, i));
        }
        QFile file(dir.filePath("1.hy3"));
        if (file.open(QIODevice::WriteOnly))
            file.write(WriteFareFile(records));
        file.close();
        OptionStore& options = Options();
        options.reset();
        options.setText(u"Text2(0)", dir.path());
        // Every information digit on, each over its own cell.
        for (int i = 0; i < 4; ++i) {
            options.setState(QStringLiteral("Check3(%1)").arg(i), 1);
            options.setState(QStringLiteral("Combo4(%1)").arg(i), qint16(80 + i));
        }
        board.Form_Load();
        console.setLampWait([](int) {});
        console.setPreviewOpen(true);
        console.show();
        QCoreApplication::processEvents();
        if (!plugin.isEmpty()) {
            pluginLoaded = options_.SetPlgin(plugin) == 2;
            options.setText(u"txtSeiriPlgDir", plugin);
            options.setState(u"chkUseSeiriPrev", 1);
        }
        console.SetRoute("1", "1");
    }
    QTemporaryDir dir;
    board::Form1 board;
    console::frmCtl console{board};
    frmOption options_{Options(), board, {}, {console.picSeirikenPrev(), console.Combo1()}};
    bool pluginLoaded = false;
};

void runDispData(benchmark::State& state, LoadedRoute& route)
{
    if (dataIo().RowCount != kStops) {
        state.SkipWithError("the route did not load");
        return;
    }
    int stop = 0;
    for (auto _ : state) {
        route.console.DispData(stop % kStops + 1);
        benchmark::DoNotOptimize(route.board.Degit(kCells)->image().constBits());
        ++stop;
    }
}

void BM_DispData(benchmark::State& state)
{
    LoadedRoute route;
    runDispData(state, route);
}
BENCHMARK(BM_DispData)->Unit(benchmark::kMicrosecond);

// The same stops with the barcode sample drawing each stop's ticket into the preview.
void BM_DispData_BarcodePlugin(benchmark::State& state)
{
    LoadedRoute route(QStringLiteral(TARVELO_PLUGIN_SAMPLES "/barcode.4SP"));
    const QImage& preview = route.console.picSeirikenPrev()->picture();
    if (!route.pluginLoaded || preview.size() != QSize(230, 115) || preview.pixel(1, 1) == qRgb(255, 255, 255)) {
        state.SkipWithError("the plug-in drew no ticket");
        return;
    }
    runDispData(state, route);
}
BENCHMARK(BM_DispData_BarcodePlugin)->Unit(benchmark::kMicrosecond);

// The board's 84 cells given new fares, nothing else: the floor of any display update.
void BM_BareCellRefresh(benchmark::State& state)
{
    board::Form1 board;
    board.Form_Load();
    int stop = 0;
    for (auto _ : state) {
        for (int k = 1; k <= kCells; ++k)
            board.Degit(k)->setValue(DigitValue(qint16(fareOf(k, stop % kStops))));
        benchmark::DoNotOptimize(board.Degit(kCells)->image().constBits());
        ++stop;
    }
}
BENCHMARK(BM_BareCellRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
