// sndapi_bench.cpp: time from an asynchronous SndPlay of a wave file to its first audible
// samples leaving the mixer, heard through the output tap on a driver that runs in real time;
// and the time a MIDI chime takes to render when it is played.
#include "sound/mixer.h"
#include "sound/snd_api.h"
#include "sound/snd_midi.h"
#include "sound/wave_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAudible = 1000;

// Half a second of a loud square wave, so the very first sample is audible.
QString writeSquareWave(const QTemporaryDir& dir)
{
    constexpr int rate = 44100;
    std::vector<int16_t> samples(rate / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 50) % 2 ? int16_t(-24576) : int16_t(24576);
    const QString path = dir.filePath(QStringLiteral("square.wav"));
    tarvelo::WriteWave(path, samples, rate);
    return path;
}

void BM_SndPlayToFirstSound(benchmark::State& state)
{
    if (!tarvelo::MixerOpen()) {
        state.SkipWithError("no audio device");
        return;
    }
    QTemporaryDir dir;
    const QString path = writeSquareWave(dir);
    std::atomic<bool> armed{false};
    std::atomic<Clock::rep> heardAt{0};
    const int tap = tarvelo::MixerAddTap([&](const int16_t* samples, int count) {
        if (!armed)
            return;
        for (int i = 0; i < count; ++i) {
            if (std::abs(int(samples[i])) > kAudible) {
                heardAt = Clock::now().time_since_epoch().count();
                armed = false;
                return;
            }
        }
    });
    // A random wait between plays, so that presses fall anywhere in the device's period
    // instead of locking onto one phase of it.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> settle(20000, 40000);
    double worst = 0;
    for (auto _ : state) {
        tarvelo::SndCloseAll();
        std::this_thread::sleep_for(std::chrono::microseconds(settle(random))); // silence reaches the tap
        heardAt = 0;
        armed = true;
        const Clock::time_point start = Clock::now();
        tarvelo::SndPlay(path, QStringLiteral("S1"), 0, 0);
        while (armed && Clock::now() - start < std::chrono::seconds(1))
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        if (armed) {
            armed = false;
            state.SkipWithError("the sound never reached the mixer output");
            break;
        }
        const double latency = std::chrono::duration<double>(Clock::time_point(Clock::duration(heardAt.load())) - start).count();
        worst = std::max(worst, latency);
        state.SetIterationTime(latency);
    }
    state.counters["worst_ms"] = worst * 1000;
    tarvelo::MixerRemoveTap(tap);
    tarvelo::SndCloseAll();
}
BENCHMARK(BM_SndPlayToFirstSound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// A two-note chime of two seconds: A4 then E5, one second each, at 120 beats a minute.
QByteArray chime()
{
    const QByteArray track = QByteArray::fromHex("00C00B" // vibraphone
                                                 "00903964" "8140803900"
                                                 "00904064" "8140804000"
                                                 "00FF2F00");
    return QByteArray::fromHex("4D54686400000006000000010060") + "MTrk"
        + QByteArray::fromHex(QByteArray::number(track.size(), 16).rightJustified(8, '0')) + track;
}

void BM_MidiRender(benchmark::State& state)
{
    const QByteArray song = chime();
    if (!tarvelo::SndRenderMidi(song, 44100)) { // loads the soundfont, once for the run
        state.SkipWithError("no soundfont");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(tarvelo::SndRenderMidi(song, 44100));
}
BENCHMARK(BM_MidiRender)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The dummy driver paces its mixing like a real device, and plays nowhere.
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
