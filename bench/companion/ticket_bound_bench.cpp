// ticket_bound_bench.cpp: the costliest tickets the plug-in reader still accepts, each drawn for a stop name
// as long as a fare file can hold. Goal: every one within 50 ms and 20 MB, beside the barcode sample
// drawn for that name (and, in ticket_bench.cpp, for an ordinary one).
#include "companion/ticket/ticket_parser.h"
#include "companion/ticket/ticket_render.h"
#include "companion/ticket/ticket_work.h"
#include "resident_memory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace companion::ticket;

// A fare file's stop name is up to 65,535 bytes long; as many different kanji as that, so that
// no glyph comes from the cache twice in a row.
QString longestStopName()
{
    QString name;
    for (int i = 0; i < 0xFFFF; ++i)
        name += QChar(0x4E00 + (i * 7919) % 20000);
    return name;
}

QByteArray differentKanji(int count)
{
    return longestStopName().left(count).toUtf8();
}

// One element, repeated as often as the reader allows, on the largest ticket; @S and @W take a
// size and a weight of each copy's own.
struct Worst {
    const char* name;
    QByteArray element;
    int most; // the format's own limit on the count
};

const Worst kWorst[] = {
    {"stop_names", "[text]\nx=0\ny=0\nwidth=1000\nheight=1000\ntext={stop}\nsize=64\nrotation=45\n", 1000},
    {"upright_stop_names", "[text]\nx=0\ny=0\nwidth=1000\nheight=1000\ntext={stop}\nsize=64\nweight=bold\n", 1000},
    {"large_letters", "[text]\nx=-1000\ny=0\nwidth=2000\nheight=1000\nsize=65\nrotation=30\ntext=" + differentKanji(30) + "\n", 1000},
    {"huge_letters", "[text]\nx=-1000\ny=0\nwidth=2000\nheight=1000\nsize=500\nrotation=30\ntext=" + differentKanji(4) + "\n", 1000},
    {"tiny_texts", "[text]\nx=0\ny=0\nwidth=10\nheight=10\ntext=a\n", 1000},
    {"fonts", "[text]\nx=0\ny=0\nwidth=10\nheight=10\ntext=a\nsize=@S\nweight=@W\n", 1000},
    {"rounded_rects", "[rect]\nx=0\ny=0\nwidth=1000\nheight=1000\nthickness=100\nradius=500\nfill=#123456\n", 1000},
    {"dotted_lines", "[line]\nx1=-1000\ny1=-1000\nx2=2000\ny2=1999\nthickness=2\nstyle=dot\n", 1000},
    {"thick_lines", "[line]\nx1=-1000\ny1=-1000\nx2=2000\ny2=2000\nthickness=100\n", 1000},
    {"slanted_barcodes", "[barcode]\ntype=code39\nx=-500\ny=-500\nwidth=2000\nheight=2000\nrotation=45\ncaption=yes\nsize=64\n"
                         "value={ticket:9}{ticket:9}{ticket:9}{ticket:9}\n", 99},
    {"large_captions", "[barcode]\ntype=itf\nx=0\ny=0\nwidth=1000\nheight=1000\ncaption=yes\nsize=500\nvalue={ticket}\n", 99},
    {"barcodes", "[barcode]\ntype=itf\nx=0\ny=0\nwidth=1000\nheight=1000\ncaption=yes\nvalue={numbering}{numbering}\n", 99},
};

QByteArray ticketOf(const Worst& w, int count)
{
    const bool barcodes = w.element.startsWith("[barcode]");
    QByteArray text = "[ticket]\nformat=1\nwidth=1000\nheight=1000\n";
    if (barcodes)
        text += "barcode_count=" + QByteArray::number(count) + "\n";
    for (int i = 0; i < count; ++i) {
        QByteArray element = w.element;
        text += element.replace("@S", QByteArray::number(1 + i % 500)).replace("@W", QByteArray::number(100 + i / 500 * 100));
    }
    return text;
}

// The most copies of the element that the reader still takes, found by halving.
TicketPlugin worstAccepted(const Worst& w, int* count)
{
    int low = 0, high = w.most;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (parseTicketPlugin(ticketOf(w, mid)).plugin)
            low = mid;
        else
            high = mid - 1;
    }
    *count = low;
    return low > 0 ? *parseTicketPlugin(ticketOf(w, low)).plugin : TicketPlugin{};
}

// Draws the ticket once, its first drawing, for its time and memory, then as often as the
// benchmark likes, each time for another stop name of the longest: the next stop of a route. Each
// begins with a count of its own of narrower letters, so that no two are narrowed alike and Qt's
// glyph cache, kept by scale, never serves one drawing from another's.
void drawFor(benchmark::State& state, const TicketPlugin& plugin, qreal ratio)
{
    const QString names = longestStopName();
    DrawArgs args{names, QStringLiteral("04-05-2024"), QStringLiteral("08:15:30"), 25, 12, 3, 0};
    QImage ticket(QSize(plugin.header.width, plugin.header.height) * ratio, QImage::Format_RGB32);
    ticket.setDevicePixelRatio(ratio);
    int stop = 0;
    const auto draw = [&] {
        const qsizetype from = stop * kMaxStopChars % names.size();
        args.stopName = QString(stop % kMaxStopChars, u'A') + names.mid(from) + names.left(from);
        ++stop;
        QPainter painter(&ticket);
        drawTicket(painter, plugin, args);
    };
    malloc_trim(0);
    const int64_t before = tarvelo::ResidentBytes();
    tarvelo::ResetPeakResident();
    QElapsedTimer first;
    first.start();
    draw();
    state.counters["first_ms"] = double(first.nsecsElapsed()) / 1e6;
    state.counters["peak_MB"] = double(tarvelo::PeakResidentBytes() - before) / (1 << 20);
    state.counters["estimate_ms"] = double(worstTicketWork(plugin).total) / 1e6;
    for (auto _ : state)
        draw();
}

void BM_WorstTicket(benchmark::State& state)
{
    const Worst& w = kWorst[state.range(0)];
    int count = 0;
    const TicketPlugin plugin = worstAccepted(w, &count);
    state.SetLabel(std::string(w.name) + " x" + std::to_string(count));
    drawFor(state, plugin, qreal(state.range(1)));
}
BENCHMARK(BM_WorstTicket)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kWorst) - 1, 1), {1, 2}})
    ->ArgNames({"case", "ratio"})
    ->Unit(benchmark::kMillisecond);

// The reference: the barcode sample, drawn for the same stop name.
void BM_BarcodeSampleForTheLongestName(benchmark::State& state)
{
    QFile sample(QStringLiteral(TARVELO_PLUGIN_SAMPLES "/barcode.4SP"));
    sample.open(QIODevice::ReadOnly);
    drawFor(state, *parseTicketPlugin(sample.readAll()).plugin, qreal(state.range(0)));
}
BENCHMARK(BM_BarcodeSampleForTheLongestName)->Arg(1)->Arg(2)->ArgName("ratio")->Unit(benchmark::kMillisecond);

} // namespace
