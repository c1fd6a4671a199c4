// mixer.cpp: opens the shared SDL_mixer output once and fans its mixed stream out to the taps.
#include "sound/mixer.h"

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

bool g_tried = false;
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

} // namespace

bool MixerOpen()
{
    if (g_open || g_tried)
        return g_open;
    g_tried = true;
    // SDL must leave Ctrl+C and termination to the program; the audio subsystem pulls in
    // SDL's event subsystem, which would otherwise install its own signal handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // MP3 decoding comes from a decoder SDL_mixer loads here; without it MP3 files stay silent.
    Mix_Init(MIX_INIT_MP3);
    // No format changes allowed: SDL converts for the hardware, so chunks have one known format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixerChannelCount);
    Mix_ReserveChannels(kMixerChannelCount);
    Uint16 format = 0;
    Mix_QuerySpec(&g_rate, &format, &g_channels);
    Mix_SetPostMix(fanOut, nullptr);
    g_open = true;
    return true;
}

void MixerClose()
{
    if (g_open) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_tried = false;
    g_open = false;
    g_rate = 0;
    g_channels = 0;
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
