// idle_memory_bench.cpp: the resident memory of a whole run of tarvelo once its start has settled, with a
// MIDI stop sound in its settings, beside the same run with no sound set.
#include "program_run.h"
#include "resident_memory.h"
#include "settings/settings_codec.h"
#include "sound/midi_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <optional>
#include <thread>

namespace {

using namespace tarvelo::bench;
using Clock = std::chrono::steady_clock;

// A copy of the program in a folder of its own, with links to what it looks for beside itself (its
// libraries and audio engine) and above (its data), so that the settings file it keeps beside itself
// is the benchmark's and not the build's. Its configuration folder is a fresh one too.
class StagedProgram {
public:
    StagedProgram()
    {
        const QFileInfo program(QStringLiteral(TARVELO_PROGRAM));
        ready_ = dir_.isValid() && QDir(dir_.path()).mkpath(QStringLiteral("bin/config"))
            && QFile::copy(program.filePath(), path())
            && QFile::link(program.dir().filePath(QStringLiteral("../share")), dir_.filePath(QStringLiteral("share")));
        for (const QFileInfo& library : program.dir().entryInfoList({QStringLiteral("*.so")}, QDir::Files))
            ready_ = ready_ && QFile::link(library.filePath(), bin() + u'/' + library.fileName());
        // A short note; the run stays idle, so only its being a MIDI file counts.
        QFile note(midi());
        const QByteArray song = tarvelo::MidiNote();
        ready_ = ready_ && note.open(QIODevice::WriteOnly) && note.write(song) == song.size();
    }

    bool ready() const { return ready_; }
    QString bin() const { return dir_.filePath(QStringLiteral("bin")); }
    QString path() const { return bin() + QStringLiteral("/tarvelo"); }
    QString settings() const { return bin() + QStringLiteral("/tarvelo.in4"); }
    QString midi() const { return dir_.filePath(QStringLiteral("stop.mid")); }
    std::string config() const
    {
        return "XDG_CONFIG_HOME=" + QFile::encodeName(bin() + QStringLiteral("/config")).toStdString();
    }

private:
    QTemporaryDir dir_;
    bool ready_ = false;
};

struct Idle {
    double settled; // seconds from the start until the memory stopped growing
    int64_t resident;
    int64_t proportional;
};

// Runs the staged program with `settings` (no settings file when empty) until its memory has stopped
// growing, then ends it as a session does, which saves its settings. Nothing when it ended first.
std::optional<Idle> runIdle(const StagedProgram& staged, const QByteArray& settings)
{
    QFile::remove(staged.settings());
    QFile file(staged.settings());
    if (!settings.isEmpty() && !(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size()))
        return std::nullopt;
    file.close();
    const Clock::time_point start = Clock::now();
    const pid_t pid =
        StartProgram({QFile::encodeName(staged.path()).toStdString()}, TARVELO_SAMPLES_DIR, {staged.config()});
    if (pid < 0)
        return std::nullopt;
    const std::string proc = "/proc/" + std::to_string(pid);
    // Settled: three seconds after the start at the least, with less than a megabyte gained over the
    // last second and a half (a soundfont loads in the background meanwhile).
    std::deque<int64_t> recent;
    std::optional<Idle> idle;
    while (Clock::now() - start < std::chrono::seconds(30)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int64_t resident = tarvelo::StatusBytes("VmRSS:", proc + "/status");
        if (resident == 0)
            break; // ended already
        recent.push_back(resident);
        if (recent.size() > 15)
            recent.pop_front();
        const std::chrono::duration<double> since = Clock::now() - start;
        if (since.count() >= 3 && recent.size() == 15 && resident - recent.front() < (1 << 20)) {
            idle = Idle{since.count(), resident, tarvelo::StatusBytes("Pss:", proc + "/smaps_rollup")};
            break;
        }
    }
    EndProgram(pid, std::chrono::seconds(10));
    return idle;
}

const StagedProgram& staged()
{
    static const StagedProgram program;
    return program;
}

// The settings a run with no settings file saves at its end: the start-up values.
QByteArray startUpSettings()
{
    static const QByteArray bytes = [] {
        QFile saved(staged().settings());
        if (!runIdle(staged(), {}) || !saved.open(QIODevice::ReadOnly))
            return QByteArray();
        return saved.readAll();
    }();
    return bytes;
}

// The same with the MIDI note as the stop sound, which the start-up values play at every stop
// ("常に右記のサウンドを鳴らす").
QByteArray midiStopSoundSettings()
{
    std::optional<tarvelo::SettingsImage> image = tarvelo::DecodeSettings(startUpSettings());
    if (!image)
        return QByteArray();
    image->optionTexts[QStringLiteral("txtSelectSound(7)")] = staged().midi();
    return tarvelo::EncodeSettings(*image);
}

void BM_IdleResident(benchmark::State& state, bool midiStopSound)
{
    if (!staged().ready()) {
        state.SkipWithError("the program could not be copied into a folder of its own");
        return;
    }
    // Both runs read a settings file, so that only the sound differs.
    const QByteArray settings = midiStopSound ? midiStopSoundSettings() : startUpSettings();
    if (settings.isEmpty()) {
        state.SkipWithError("the program saved no settings at its end");
        return;
    }
    for (auto _ : state) {
        const std::optional<Idle> idle = runIdle(staged(), settings);
        if (!idle) {
            state.SkipWithError("the program ended before it was idle (no display? it runs on X11)");
            return;
        }
        state.SetIterationTime(idle->settled);
        state.counters["resident_MB"] = double(idle->resident) / (1 << 20);
        state.counters["pss_MB"] = double(idle->proportional) / (1 << 20);
    }
}
BENCHMARK_CAPTURE(BM_IdleResident, no_sound, false)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_IdleResident, midi_stop_sound, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
