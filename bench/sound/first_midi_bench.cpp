// first_midi_bench.cpp: the first MIDI sound of a run with a MIDI stop sound set, each measured in a
// fresh player (first_midi_sound), since a player's first MIDI sound comes once.
#include <QProcess>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_FirstMidiSound(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess player;
        player.start(QStringLiteral(FIRST_MIDI_SOUND), {});
        bool read = false;
        const double ms = player.waitForFinished(60000) && player.exitCode() == 0
            ? player.readAllStandardOutput().trimmed().toDouble(&read) : 0;
        if (!read) {
            const std::string why = player.readAllStandardError().trimmed().toStdString();
            state.SkipWithError(why.empty() ? "first_midi_sound did not run to its end" : why.c_str());
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(BM_FirstMidiSound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
