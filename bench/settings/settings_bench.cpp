// settings_bench.cpp: SaveIni and LoadIni of a full settings file, against reading the same file's bytes with one fread.
#include "options/option_store.h"
#include "settings/recording_host.h"
#include "settings/settings_file.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

using namespace tarvelo;

// Every text a Japanese path, every list at its last entry.
void fill(OptionStore& options)
{
    for (const OptionInfo& info : OptionTable()) {
        if (info.kind == OptionKind::Text)
            options.setText(info.name, QStringLiteral("/home/運転士/路線バス/設定データ/") + info.name.toString() + QStringLiteral(".wav"));
        else if (info.kind == OptionKind::ListIndex)
            options.setState(info.name, qint16(info.listLength - 1));
    }
}

struct Fixture {
    Fixture()
    {
        fill(options);
        host.console = {{1500, 900}, {2000, 3000}, 1, 1, 1};
        SaveIni(host, options, path);
    }
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("tarvelo.in4"));
    OptionStore options;
    RecordingHost host;
};

void BM_SaveIniLoadIni(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        SaveIni(f.host, f.options, f.path);
        LoadIni(f.host, f.options, f.path);
        f.host.calls.clear();
    }
}
BENCHMARK(BM_SaveIniLoadIni);

void BM_LoadIni(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        LoadIni(f.host, f.options, f.path);
        f.host.calls.clear();
    }
}
BENCHMARK(BM_LoadIni);

// The floor: open the same file, read its bytes with one fread, close it.
void BM_ReadFloor(benchmark::State& state)
{
    Fixture f;
    const QByteArray name = f.path.toLocal8Bit();
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        std::FILE* file = std::fopen(name.constData(), "rb");
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(got);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(QFileInfo(f.path).size()));
}
BENCHMARK(BM_ReadFloor);

} // namespace

BENCHMARK_MAIN();
