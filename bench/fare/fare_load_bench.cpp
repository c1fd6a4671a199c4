// fare_load_bench.cpp: loading the longest route (301 stops) against the floor of reading its file's bytes the same way.
#include "common/cp932.h"
#include "common/outside_file.h"
#include "fare/data_io.h"
#include "fare/fare_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>
#include <vector>

namespace {

enum class Names { Japanese, Ascii };

// A 301-stop route with names of four to eleven characters: Japanese ones, as real routes have,
// or ASCII ones of the same byte length, which need no code conversion (to show its share).
QString routePath(Names kind)
{
    static QTemporaryDir dir;
    const char* japanese[] = {"中央駅前", "市役所前", "桜ヶ丘小学校前", "県立中央病院前", "本町三丁目",
        "西港フェリーターミナル", "市民文化センター前", "若葉台入口"};
    const QString p = dir.filePath(kind == Names::Japanese ? "301.hy3" : "301-ascii.hy3");
    if (!QFile::exists(p)) {
        std::vector<tarvelo::FareRecord> records(tarvelo::kMaxFareRecords);
        for (size_t i = 0; i < records.size(); ++i) {
            const QByteArray name = tarvelo::toCp932(QString::fromUtf8(japanese[i % std::size(japanese)])).value();
            records[i].Name = kind == Names::Japanese ? name : QByteArray(name.size(), 'a' + char(i % 26));
            records[i].TicketNo = std::int16_t(i % 84 + 1);
            for (size_t k = 0; k < records[i].Values.size(); ++k)
                records[i].Values[k] = std::int16_t(170 + 10 * ((i + k) % 50));
        }
        QFile file(p);
        if (file.open(QIODevice::WriteOnly))
            file.write(tarvelo::WriteFareFile(records));
    }
    return p;
}

void BM_LoadFareFile(benchmark::State& state)
{
    const QString path = routePath(Names(state.range(0)));
    tarvelo::DataIo io;
    for (auto _ : state) {
        if (!io.LoadFareFile(path, 1))
            state.SkipWithError("the route did not load");
        benchmark::DoNotOptimize(io.RowCount);
    }
}
BENCHMARK(BM_LoadFareFile)->ArgName("ascii_names")->Arg(int(Names::Japanese))->Arg(int(Names::Ascii));

// The floor: the file's bytes read as the load reads them, through OutsideFile with the same cap
// (the same stat, open, checks and reads), and nothing more.
void BM_ReadFileFloor(benchmark::State& state)
{
    const QString route = routePath(Names::Japanese);
    for (auto _ : state) {
        tarvelo::OutsideFile file(route);
        const std::optional<QByteArray> bytes = file.readHead(tarvelo::kMaxFareFileSize);
        if (!bytes) {
            state.SkipWithError("cannot read the route");
            break;
        }
        benchmark::DoNotOptimize(bytes->constData());
    }
}
BENCHMARK(BM_ReadFileFloor);

} // namespace

BENCHMARK_MAIN();
