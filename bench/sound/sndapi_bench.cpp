// sndapi_bench.cpp: asynchronous SndPlay of five-minute wave, MP3 and MIDI files: the time it takes
// to return, the time to the first audible sample leaving the mixer (heard through the output tap
// on a driver that runs in real time), both with the device open and with the device closed
// while idle, and the peak memory above the idle player with the soundfont loaded. Beside them,
// as the reference, the same file decoded whole by SDL_mixer before it plays, and a chunk already
// in memory started on a channel. Last, the processor time the idle player takes after a sound,
// with its device closed and, as the reference, held open.
#include "sound/midi_bytes.h"
#include "sound/mixer.h"
#include "sound/snd_api.h"
#include "sound/soundfont.h"
#include "sound/wave_fixture.h"

#include "../common/resident_memory.h"
#include "first_sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <SDL_mixer.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;
constexpr int kMinutes = 5;

enum Kind { Wave, Mp3, Midi, Pause };
const char* const kNames[] = {"long.wav", "long.mp3", "long.mid", "pause.mid"};

QTemporaryDir* g_dir = nullptr;

QString path(int kind)
{
    return g_dir->filePath(QString::fromLatin1(kNames[kind]));
}

// Five minutes at 120 beats a minute: a melody on the piano, a held chord on strings each bar
// and a bass drum on every beat.
QByteArray longSong()
{
    const auto hex = [](int byte) { return QByteArray::number(byte, 16).rightJustified(2, '0'); };
    QByteArray melody = "00C000";
    QByteArray chords = "00C130";
    QByteArray drums;
    constexpr int scale[] = {60, 62, 64, 65, 67, 69, 71, 72};
    constexpr int beats = kMinutes * 120;
    for (int beat = 0; beat < beats; ++beat) {
        const int key = scale[beat % 8];
        melody += "0090" + hex(key) + "64" + "60" + "80" + hex(key) + "00";
        drums += "0099" + hex(36) + "70" + "60" + "89" + hex(36) + "00";
        if (beat % 4 == 0) {
            const int root = scale[(beat / 4) % 8] - 12;
            chords += "0091" + hex(root) + "50" + "00" + hex(root + 4) + "50" + "00" + hex(root + 7) + "50";
            chords += "8300" "81" + hex(root) + "00" + "00" + hex(root + 4) + "00" + "00" + hex(root + 7) + "00";
        }
    }
    const QByteArray end = "00FF2F00";
    return tarvelo::MidiFile(96, {(melody + end).constData(), (chords + end).constData(), (drums + end).constData()});
}

bool writeFiles()
{
    std::vector<int16_t> tone = tarvelo::SineTone(kRate, kMinutes * 60 * 1000, 12000);
    tone.front() = 12000; // audible from the first sample, like the MIDI song's first note
    if (!tarvelo::WriteWave(path(Wave), tone, kRate))
        return false;
    const auto write = [](int kind, const QByteArray& bytes) {
        QFile out(path(kind));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    if (!write(Midi, longSong()) || !write(Pause, tarvelo::MidiHugePause()))
        return false;
    return QProcess::execute(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"),
                                                      QStringLiteral("128"), path(Wave), path(Mp3)})
        == 0;
}

// A random wait between plays, so that presses fall anywhere in the device's period instead
// of locking onto one phase of it; the last sound's silence reaches the tap meanwhile.
void settle()
{
    static std::mt19937 random(1);
    std::uniform_int_distribution<int> us(20000, 40000);
    std::this_thread::sleep_for(std::chrono::microseconds(us(random)));
}

void play(int kind)
{
    tarvelo::SndPlay(path(kind), QStringLiteral("S1"), 0, 0);
}

bool deviceOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// Runs the event loop, where the player closes its idle device, for `ms`, or until `done`.
void runEvents(int ms, const std::function<bool()>& done = {})
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end && !(done && done())) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Between plays, with the device open (a random wait, see settle); always ready.
bool settled()
{
    settle();
    return true;
}

// Between plays, until the idle device has closed; false when it never does.
bool closed()
{
    runEvents(10000, [] { return !deviceOpen(); });
    return !deviceOpen();
}

void sndPlayReturn(benchmark::State& state, bool (*ready)())
{
    const int kind = int(state.range(0));
    for (auto _ : state) {
        tarvelo::SndCloseAll();
        if (!ready()) {
            state.SkipWithError("the idle device never closed");
            break;
        }
        const Clock::time_point start = Clock::now();
        play(kind);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    tarvelo::SndCloseAll();
    state.SetLabel(kNames[kind]);
}

void BM_SndPlayReturn(benchmark::State& state)
{
    sndPlayReturn(state, settled);
}

// Each play opens the device again, closed while idle.
void BM_SndPlayReturnReopening(benchmark::State& state)
{
    sndPlayReturn(state, closed);
}

// The reference: the whole file decoded by SDL_mixer, then played.
void BM_DecodeWholeReturn(benchmark::State& state)
{
    const int kind = int(state.range(0));
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path(kind)).constData());
        Mix_PlayChannel(0, chunk, 0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        Mix_FreeChunk(chunk);
    }
    state.SetLabel(kNames[kind]);
}

void firstSound(benchmark::State& state, const std::function<void()>& start, bool (*ready)() = settled)
{
    double worst = 0;
    for (auto _ : state) {
        tarvelo::SndCloseAll();
        if (deviceOpen())
            Mix_HaltChannel(0);
        const double latency = ready() ? tarvelo::bench::TimeToFirstSound(start) : -1;
        if (latency < 0) {
            state.SkipWithError("the sound never reached the mixer output, or the idle device never closed");
            break;
        }
        worst = std::max(worst, latency);
        state.SetIterationTime(latency);
    }
    tarvelo::SndCloseAll();
    state.counters["worst_ms"] = worst * 1000;
}

void BM_SndPlayToFirstSound(benchmark::State& state)
{
    const int kind = int(state.range(0));
    firstSound(state, [kind] { play(kind); });
    state.SetLabel(kNames[kind]);
}

void BM_SndPlayToFirstSoundReopening(benchmark::State& state)
{
    const int kind = int(state.range(0));
    firstSound(state, [kind] { play(kind); }, closed);
    state.SetLabel(kNames[kind]);
}

// The reference: a chunk already in memory, so only the mixer and the device are measured.
void BM_ChunkToFirstSound(benchmark::State& state)
{
    std::vector<int16_t> square(kRate); // a second of a loud square wave, stereo
    for (size_t i = 0; i < square.size(); ++i)
        square[i] = (i / 100) % 2 ? int16_t(-24576) : int16_t(24576);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(square.data()), Uint32(square.size() * 2));
    firstSound(state, [chunk] { Mix_PlayChannel(0, chunk, 0); });
    Mix_HaltChannel(0);
    Mix_FreeChunk(chunk);
}

// Peak resident memory while the sound plays for three seconds, above the idle player.
void peakMemory(benchmark::State& state, const std::function<void()>& start, const std::function<void()>& stop)
{
    int64_t worst = 0;
    for (auto _ : state) {
        stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int64_t idle = tarvelo::ResidentBytes();
        tarvelo::ResetPeakResident();
        start();
        for (int i = 0; i < 30; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            QCoreApplication::processEvents();
        }
        worst = std::max(worst, tarvelo::PeakResidentBytes() - idle);
        stop();
    }
    state.counters["peak_MB"] = double(worst) / (1 << 20);
}

void BM_SndPlayPeakMemory(benchmark::State& state)
{
    const int kind = int(state.range(0));
    peakMemory(state, [kind] { play(kind); }, [] { tarvelo::SndCloseAll(); });
    state.SetLabel(kNames[kind]);
}

void BM_DecodeWholePeakMemory(benchmark::State& state)
{
    const int kind = int(state.range(0));
    Mix_Chunk* chunk = nullptr;
    peakMemory(
        state,
        [&] {
            chunk = Mix_LoadWAV(QFile::encodeName(path(kind)).constData());
            Mix_PlayChannel(0, chunk, 0);
        },
        [&] {
            Mix_FreeChunk(chunk);
            chunk = nullptr;
        });
    state.SetLabel(kNames[kind]);
}

// The processor time of the whole program, in percent of one core, over three idle seconds that
// begin three seconds after a short sound: with the device closed by then, and, as the
// reference, with a tap holding it open, as every device stayed before. The idle seconds are
// slept through, so that only the player's own threads count.
void BM_IdleAfterSound(benchmark::State& state)
{
    const bool held = state.range(0) != 0;
    double percent = 0;
    for (auto _ : state) {
        const int tap = held ? tarvelo::MixerAddTap([](const int16_t*, int) {}) : 0;
        play(Wave);
        runEvents(100);
        tarvelo::SndCloseAll();
        runEvents(3000);
        const std::clock_t cpu = std::clock();
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        percent = 100.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC / wall;
        state.SetIterationTime(wall);
        if (held)
            tarvelo::MixerRemoveTap(tap);
    }
    state.counters["core_percent"] = percent;
    state.SetLabel(held ? "device held open" : "device closed when idle");
}

// Memory first, while no channel has made its synthesizer: the first MIDI play pays for it.
BENCHMARK(BM_SndPlayPeakMemory)->DenseRange(Wave, Pause)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeWholePeakMemory)->DenseRange(Wave, Mp3)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SndPlayReturn)->DenseRange(Wave, Pause)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_DecodeWholeReturn)->DenseRange(Wave, Mp3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SndPlayToFirstSound)->DenseRange(Wave, Midi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_ChunkToFirstSound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_SndPlayReturnReopening)->DenseRange(Wave, Midi)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(BM_SndPlayToFirstSoundReopening)->DenseRange(Wave, Midi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_IdleAfterSound)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The dummy driver paces its mixing like a real device, and plays nowhere.
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    if (!tarvelo::MixerOpen() || !writeFiles()) {
        fprintf(stderr, "sndapi_bench: no audio device, or the sound files (lame makes the MP3) could not be made\n");
        return 1;
    }
    // The idle player, soundfont loaded, is where the memory figures start.
    tarvelo::SndLoadSoundFont();
    while (tarvelo::SndSoundFontState() == tarvelo::SndFontState::Loading)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
