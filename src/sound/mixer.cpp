// mixer.cpp: opens the shared SDL_mixer output when a sound needs it, closes it again once idle,
// and fans its mixed stream out to the taps.
#include "sound/mixer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <utility>
#include <vector>

namespace tarvelo {
namespace {

// A short buffer keeps the time from a button press to its sound small.
constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 512;

// An open device keeps SDL's audio thread mixing silence, a little of a core for the rest of
// the run: it closes this long after the last channel stopped. Reopening it costs what the
// first sound cost, less SDL's start, which stays done.
constexpr int kIdleCloseMs = 2000;
constexpr int kIdleCheckMs = 250;

bool g_started = false; // SDL's audio subsystem and SDL_mixer's decoders
bool g_failed = false;  // no device could be opened: the run stays silent, unasked again
bool g_open = false;
int g_rate = 0;
int g_channels = 0;

struct Taps {
    std::mutex lock;
    std::vector<std::pair<int, MixerTap>> list;
    int nextId = 1;
};

// Never destroyed: the audio thread may still be mixing while the program's statics go.
Taps& taps()
{
    static Taps* const all = new Taps;
    return *all;
}

void fanOut(void*, Uint8* stream, int bytes)
{
    Taps& all = taps();
    const std::lock_guard lock(all.lock);
    for (const auto& tap : all.list)
        tap.second(reinterpret_cast<const int16_t*>(stream), bytes / int(sizeof(int16_t)));
}

bool tapped()
{
    Taps& all = taps();
    const std::lock_guard lock(all.lock);
    return !all.list.empty();
}

bool start()
{
    if (g_started)
        return true;
    // SDL must leave Ctrl+C and termination to the program; the audio subsystem pulls in
    // SDL's event subsystem, which would otherwise install its own signal handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // MP3 decoding comes from a decoder SDL_mixer loads here; without it MP3 files stay silent.
    Mix_Init(MIX_INIT_MP3);
    g_started = true;
    return true;
}

void stop()
{
    if (!g_started)
        return;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_started = false;
}

void closeDevice()
{
    if (!g_open)
        return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    g_open = false;
    g_rate = 0;
    g_channels = 0;
}

// While the device is open, looks on the user-interface thread whether any channel plays; a
// tap, listening to the output, keeps it open as well. Without an application's event loop
// the device stays open for the run.
void watchIdle()
{
    static QPointer<QTimer> timer;
    static QElapsedTimer idle;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (!timer) {
        timer = new QTimer(app);
        QObject::connect(timer, &QTimer::timeout, [] {
            if (Mix_Playing(-1) > 0 || tapped()) {
                idle.start();
            } else if (idle.hasExpired(kIdleCloseMs)) {
                timer->stop();
                closeDevice();
            }
        });
    }
    idle.start();
    timer->start(kIdleCheckMs);
}

} // namespace

bool MixerOpen()
{
    if (g_open || g_failed)
        return g_open;
    if (!start()) {
        g_failed = true;
        return false;
    }
    // No format changes allowed: SDL converts for the hardware, so chunks have one known format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        stop();
        g_failed = true;
        return false;
    }
    Mix_AllocateChannels(kMixerChannelCount);
    Mix_ReserveChannels(kMixerChannelCount);
    Uint16 format = 0;
    Mix_QuerySpec(&g_rate, &format, &g_channels);
    Mix_SetPostMix(fanOut, nullptr);
    g_open = true;
    watchIdle();
    return true;
}

void MixerClose()
{
    closeDevice();
    stop();
    g_failed = false;
}

int MixerRate()
{
    return g_rate;
}

int MixerChannels()
{
    return g_channels;
}

int MixerAddTap(MixerTap tap)
{
    Taps& all = taps();
    const std::lock_guard lock(all.lock);
    all.list.emplace_back(all.nextId, std::move(tap));
    return all.nextId++;
}

void MixerRemoveTap(int id)
{
    Taps& all = taps();
    const std::lock_guard lock(all.lock);
    std::erase_if(all.list, [id](const auto& tap) { return tap.first == id; });
}

} // namespace tarvelo
