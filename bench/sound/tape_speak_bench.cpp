// tape_speak_bench.cpp: time from TapeSpeak of a kanji sentence to its first audible sound leaving the mixer.
#include "sound/mixer.h"
#include "sound/tape_module.h"

#include "common/cp932.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Twenty characters, most of them kanji, as an announcement would read.
const QString kSentence = QStringLiteral("次は市役所前、お降りの方は押して下さい。");

// The tap stamps the first output sample louder than this.
constexpr int kAudible = 500;

std::atomic<bool> g_armed{false};
std::atomic<Clock::rep> g_heard{0};

void listen(const int16_t* samples, int count)
{
    if (!g_armed.load())
        return;
    for (int i = 0; i < count; ++i) {
        if (std::abs(int(samples[i])) > kAudible) {
            g_heard = Clock::now().time_since_epoch().count();
            g_armed = false;
            return;
        }
    }
}

// A one-entry script holding the sentence, loaded with the engine ready.
bool loadSentence(const QTemporaryDir& dir)
{
    QFile file(dir.filePath(QStringLiteral("1tp.csv")));
    if (!tarvelo::MixerOpen() || !dir.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(*tarvelo::toCp932(kSentence) + ",0,0\r\n");
    file.close();
    tarvelo::TapeInit();
    tarvelo::TapeLoad(dir.path() + u'/', QStringLiteral("1"));
    return tarvelo::VoiceAvailable() && tarvelo::TapeCount() == 1;
}

void BM_TapeSpeakToFirstSound(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!loadSentence(dir)) {
        state.SkipWithError("no audio output or no speech engine");
        return;
    }
    const int tap = tarvelo::MixerAddTap(listen);
    for (auto _ : state) {
        g_heard = 0;
        g_armed = true;
        const Clock::time_point start = Clock::now();
        tarvelo::TapeSpeak(1);
        const Clock::time_point deadline = start + std::chrono::seconds(2);
        while (g_heard.load() == 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const Clock::rep heard = g_heard.load();
        if (heard == 0) {
            state.SkipWithError("the sentence was never heard");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::time_point(Clock::duration(heard)) - start).count());
        tarvelo::TapeStop();
    }
    tarvelo::MixerRemoveTap(tap);
    tarvelo::TapeRelease();
}
BENCHMARK(BM_TapeSpeakToFirstSound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    // Without a sound card the dummy driver still mixes in real time; set SDL_AUDIODRIVER to
    // measure a real device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
