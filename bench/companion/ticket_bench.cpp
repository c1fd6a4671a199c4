// ticket_bench.cpp: what the ticket preview costs a stop: the barcode sample drawn through the library
// with its plug-in kept, beside clearing the same picture and beside reading the plug-in afresh.
#include "common/cp932.h"
#include "companion/Trv4Res.h"
#include "companion/ticket/plugin_cache.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QString kSample = QStringLiteral(TARVELO_PLUGIN_SAMPLES "/barcode.4SP");

// The reference: the display update clears the preview at every stop, plug-in or not.
void BM_ClearPreview(benchmark::State& state)
{
    QImage preview(230, 115, QImage::Format_RGB32);
    for (auto _ : state) {
        preview.fill(Qt::white);
        benchmark::DoNotOptimize(preview.constBits());
    }
}
BENCHMARK(BM_ClearPreview)->Unit(benchmark::kMicrosecond);

void BM_DrawSeiriken_Barcode(benchmark::State& state)
{
    QImage preview(230, 115, QImage::Format_RGB32);
    const QByteArray path = QFile::encodeName(kSample);
    const QByteArray stop = tarvelo::toCp932(QStringLiteral("市立病院前")).value();
    int stopPos = 1;
    for (auto _ : state) {
        preview.fill(Qt::white);
        QPainter painter(&preview);
        Trv4_DrawSeiriken(path.constData(), &painter, stop.constData(), "04-05-2024", "08:15:30", 25, stopPos, stopPos,
                          0);
        stopPos = stopPos % 84 + 1; // a new ticket number and barcode at every stop
    }
}
BENCHMARK(BM_DrawSeiriken_Barcode)->Unit(benchmark::kMicrosecond);

// What the kept plug-in saves at each stop.
void BM_ReadPlugin_Barcode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(companion::ticket::readPluginFile(kSample));
}
BENCHMARK(BM_ReadPlugin_Barcode)->Unit(benchmark::kMicrosecond);

} // namespace
