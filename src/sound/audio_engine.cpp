// audio_engine.cpp: finds and loads the audio engine module once, and passes the player's calls on to it.
#include "sound/audio_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

#include <atomic>
#include <thread>

namespace tarvelo {
namespace {

// Without the module the program runs as on a machine without an audio device: silent.
const AudioEngine kSilent{
    [] { return false; },
    [] {},
    [] { return 0; },
    [] { return 0; },
    [](MixerTap) { return 0; },
    [](int) {},
    [](int, MixerPull) { return false; },
    [](int) {},
    [](int) { return false; },
    [](const QString&, SndKind, int) { return std::unique_ptr<SndSource>(); },
    [] {},
    [] { return SndFontState::Missing; },
    [](const QString&) { return std::optional<SpeechWave>(); },
};

std::atomic<const AudioEngine*> g_loaded{nullptr};
std::atomic<bool> g_fontAsked{false};

const AudioEngine* load()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString file = QStringLiteral(TARVELO_AUDIO_ENGINE_FILE);
    for (const QString& folder : {QStringLiteral("."), QStringLiteral(TARVELO_LIBDIR_FROM_PROGRAMS)}) {
        const QString path = QDir::cleanPath(programs.filePath(folder + u'/' + file));
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        if (const auto entry = reinterpret_cast<AudioEngineEntry>(module.resolve(kAudioEngineEntry)))
            return entry();
        qWarning("no sound: %s", qPrintable(module.errorString()));
        return &kSilent;
    }
    qWarning("no sound: the audio engine %s is neither beside the program nor in %s", qPrintable(file),
             qPrintable(QDir::cleanPath(programs.filePath(QStringLiteral(TARVELO_LIBDIR_FROM_PROGRAMS)))));
    return &kSilent;
}

// Loaded by the first call that needs it, on whichever thread that is; the others wait for it.
const AudioEngine& engine()
{
    static const AudioEngine* const loaded = [] {
        const AudioEngine* e = load();
        g_loaded = e;
        return e;
    }();
    return *loaded;
}

} // namespace

bool MixerOpen() { return engine().mixerOpen(); }
void MixerClose() { engine().mixerClose(); }
int MixerRate() { return engine().mixerRate(); }
int MixerChannels() { return engine().mixerChannels(); }
int MixerAddTap(MixerTap tap) { return engine().mixerAddTap(std::move(tap)); }
void MixerRemoveTap(int id) { engine().mixerRemoveTap(id); }
bool MixerFeed(int channel, MixerPull pull) { return engine().mixerFeed(channel, std::move(pull)); }
void MixerHalt(int channel) { engine().mixerHalt(channel); }
bool MixerPlaying(int channel) { return engine().mixerPlaying(channel); }

std::unique_ptr<SndSource> SndOpenSource(const QString& path, SndKind kind, int channel)
{
    return engine().sndOpenSource(path, kind, channel);
}

std::optional<SpeechWave> ReadSpeechWave(const QString& path)
{
    return engine().readSpeechWave(path);
}

void SndLoadSoundFont()
{
    if (const AudioEngine* e = g_loaded) {
        e->sndLoadSoundFont();
        return;
    }
    // The module and its libraries load on a thread of their own as well, so that a MIDI sound
    // in the options costs the start-up nothing.
    if (!g_fontAsked.exchange(true))
        std::thread([] { engine().sndLoadSoundFont(); }).detach();
}

SndFontState SndSoundFontState()
{
    const AudioEngine* e = g_loaded;
    const SndFontState state = e ? e->sndSoundFontState() : SndFontState::Unasked;
    // Asked for while the module was still loading.
    return state == SndFontState::Unasked && g_fontAsked ? SndFontState::Loading : state;
}

} // namespace tarvelo
