// speak_bench.cpp: time from TapeSpeak of an announcement to its first audible sound leaving the
// mixer, with Open JTalk and Mei and with espeak-ng, in the same run.
#include "sound/mixer.h"
#include "speech/voice.h"
#include "tape/module.h"
#include "tape/services.h"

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

// The commonest announcement of all, two sentences.
const QString kSentence = QStringLiteral("次は、市役所前です。お降りの方はお知らせください。");

// The tap stamps the first output sample louder than this.
constexpr int kAudible = 500;

// Each announcement comes after the program has sat idle for a while, as between two stops.
constexpr auto kIdle = std::chrono::milliseconds(300);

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

// A one-entry script holding the sentence, loaded with the engine ready to speak with `engine`.
bool loadSentence(const QTemporaryDir& dir, tarvelo::SpeechKind engine)
{
    tarvelo::TapeServices services = tarvelo::DefaultTapeServices();
    services.createEngine = [engine]() -> std::unique_ptr<tarvelo::SpeechEngine> {
        tarvelo::SpeechSettings settings = tarvelo::DefaultSpeechSettings();
        settings.engine = engine;
        return tarvelo::SpeechVoice::create(settings);
    };
    tarvelo::SetTapeServices(services);
    QFile file(dir.filePath(QStringLiteral("1tp.csv")));
    if (!tarvelo::MixerOpen() || !dir.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(*tarvelo::toCp932(kSentence) + ",0,0\r\n");
    file.close();
    tarvelo::TapeInit();
    tarvelo::TapeLoad(dir.path() + u'/', QStringLiteral("1"));
    return tarvelo::VoiceAvailable() && tarvelo::TapeCount() == 1;
}

void BM_TapeSpeakToFirstSound(benchmark::State& state, tarvelo::SpeechKind engine)
{
    QTemporaryDir dir;
    if (engine == tarvelo::SpeechKind::JTalk && !tarvelo::MeiInstalled()) {
        state.SkipWithError("the Mei voice is not installed (scripts/setup)");
        return;
    }
    if (!loadSentence(dir, engine)) {
        state.SkipWithError("no audio output or no speech engine");
        return;
    }
    const int tap = tarvelo::MixerAddTap(listen);
    for (auto _ : state) {
        const Clock::time_point idleUntil = Clock::now() + kIdle;
        while (Clock::now() < idleUntil) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        g_heard = 0;
        g_armed = true;
        const Clock::time_point start = Clock::now();
        tarvelo::TapeSpeak(1);
        const Clock::time_point deadline = start + std::chrono::seconds(2);
        // Open JTalk's processes report through the event loop.
        while (g_heard.load() == 0 && Clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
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
    tarvelo::SetTapeServices(tarvelo::DefaultTapeServices());
}
BENCHMARK_CAPTURE(BM_TapeSpeakToFirstSound, jtalk_mei, tarvelo::SpeechKind::JTalk)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_TapeSpeakToFirstSound, espeak_ng, tarvelo::SpeechKind::Espeak)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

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
