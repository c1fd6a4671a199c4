// settings_bench.cpp: SaveIni and LoadIni of a full settings file, against reading the same file's bytes the same way.
#include "common/outside_file.h"
#include "options/option_store.h"
#include "settings/settings_file.h"
#include "settings/settings_host.h"
#include "settings/settings_layout.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <optional>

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

// Windows that take every value and do nothing with it: the figures are the settings file's own
// work, not a test host's writing every call down as text.
class IdleHost final : public SettingsHost {
public:
    ConsoleState console;

    DegitCellInfo fareCellInfo(int) const override { return {}; }
    void restoreFareCell(int, const DegitCellInfo&, const CellColours&) override {}
    void setClockColours(const CellColours&) override {}
    void setStripColours(Colour, Colour) override {}
    QPoint boardPosition() const override { return {}; }
    void setBoardPosition(QPoint) override {}
    ConsoleState consoleState() const override { return console; }
    void setConsolePosition(QPoint) override {}
    void setScrollValue(int, qint16) override {}
    void setConsoleCheck4(qint16) override {}
    void setConsoleCheck2(qint16) override {}
    void Frame1_DblClick(qint16) override {}
    qint16 backlightMode() const override { return 0; }
    void Option4_Click(qint16) override {}
    void setPreviewColours(const CellColours&) override {}
    qint32 SetPlgin(const QString&) override { return 0; }
    void SetProp() override {}
};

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
    IdleHost host;
};

void BM_SaveIniLoadIni(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        SaveIni(f.host, f.options, f.path);
        LoadIni(f.host, f.options, f.path);
    }
}
BENCHMARK(BM_SaveIniLoadIni);

void BM_LoadIni(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        LoadIni(f.host, f.options, f.path);
    }
}
BENCHMARK(BM_LoadIni);

// The floor: the file's bytes read as LoadIni reads them, through OutsideFile with the same cap
// (the same stat, open, checks and reads), and nothing more.
void BM_ReadFloor(benchmark::State& state)
{
    Fixture f;
    const qsizetype cap = MaxSettingsFileSize();
    for (auto _ : state) {
        OutsideFile file(f.path);
        const std::optional<QByteArray> bytes = file.readHead(cap);
        if (!bytes) {
            state.SkipWithError("cannot read the settings file");
            break;
        }
        benchmark::DoNotOptimize(bytes->constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(QFileInfo(f.path).size()));
}
BENCHMARK(BM_ReadFloor);

} // namespace

BENCHMARK_MAIN();
