// soundfont.cpp: one soundfont in memory, lent to every channel's synthesizer through a loader of our own.
#include "sound/soundfont.h"

#include "sound/channel_synth.h"
#include "sound/mixer.h"

#include <fluidsynth.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

namespace tarvelo {
namespace {

// Debian's General MIDI soundfonts: the admin's choice first, then the packages that provide one.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

// The name under which a channel's synthesizer asks our loader for the shared soundfont.
constexpr const char* kSharedName = "tarvelo:shared-soundfont";

// Never destroyed: a channel may still be synthesizing while the program's statics go.
struct Font {
    std::mutex lock;
    std::condition_variable_any changed;
    SndFontState state = SndFontState::Unasked;
    fluid_sfont_t* sfont = nullptr; // owned by the holder, which never plays
    std::mutex making;
    std::array<std::atomic<fluid_synth_t*>, kSoundChannels> synths{};
};

Font& font()
{
    static Font* const all = new Font;
    return *all;
}

void load()
{
    // The holder only keeps the soundfont: one voice, no effects.
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* holder = nullptr;
    fluid_sfont_t* sfont = nullptr;
    if (settings) {
        fluid_settings_setint(settings, "synth.polyphony", 1);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        holder = new_fluid_synth(settings);
    }
    for (const char* path : kSoundFonts) {
        std::error_code error;
        if (!holder || !std::filesystem::is_regular_file(path, error))
            continue;
        const int id = fluid_synth_sfload(holder, path, 0);
        if (id != FLUID_FAILED) {
            sfont = fluid_synth_get_sfont_by_id(holder, id);
            break;
        }
    }
    Font& f = font();
    {
        const std::lock_guard guard(f.lock);
        f.sfont = sfont;
        f.state = sfont ? SndFontState::Ready : SndFontState::Missing;
    }
    f.changed.notify_all();
}

// A channel's synthesizer sees the shared soundfont through a font of its own whose presets
// are the shared ones; deleting it never touches the shared one.
const char* sharedName(fluid_sfont_t*)
{
    return kSharedName;
}

fluid_preset_t* sharedPreset(fluid_sfont_t* sfont, int bank, int program)
{
    return fluid_sfont_get_preset(static_cast<fluid_sfont_t*>(fluid_sfont_get_data(sfont)), bank, program);
}

int freeShared(fluid_sfont_t* sfont)
{
    delete_fluid_sfont(sfont);
    return 0;
}

fluid_sfont_t* loadShared(fluid_sfloader_t* loader, const char* name)
{
    if (std::strcmp(name, kSharedName) != 0)
        return nullptr;
    fluid_sfont_t* sfont = new_fluid_sfont(sharedName, sharedPreset, nullptr, nullptr, freeShared);
    if (sfont)
        fluid_sfont_set_data(sfont, fluid_sfloader_get_data(loader));
    return sfont;
}

fluid_synth_t* makeSynth(fluid_sfont_t* shared, int rate)
{
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings)
        return nullptr;
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_sfloader_t* loader = synth ? new_fluid_sfloader(loadShared, delete_fluid_sfloader) : nullptr;
    if (loader) {
        fluid_sfloader_set_data(loader, shared);
        fluid_synth_add_sfloader(synth, loader); // the synthesizer owns it from here
        if (fluid_synth_sfload(synth, kSharedName, 1) != FLUID_FAILED)
            return synth;
    }
    if (synth)
        delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return nullptr;
}

} // namespace

void SndLoadSoundFont()
{
    Font& f = font();
    {
        const std::lock_guard guard(f.lock);
        if (f.state != SndFontState::Unasked)
            return;
        f.state = SndFontState::Loading;
    }
    // A broken file would otherwise fill the terminal with fluidsynth's complaints; set here,
    // before any other thread can log.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    std::thread(load).detach();
}

SndFontState SndSoundFontState()
{
    Font& f = font();
    const std::lock_guard guard(f.lock);
    return f.state;
}

fluid_synth_t* SndChannelSynth(int channel, int rate, std::stop_token stop)
{
    if (channel < 0 || channel >= kSoundChannels)
        return nullptr;
    SndLoadSoundFont();
    Font& f = font();
    fluid_sfont_t* shared = nullptr;
    {
        std::unique_lock guard(f.lock);
        if (!f.changed.wait(guard, stop, [&f] { return f.state != SndFontState::Loading; }) || !f.sfont)
            return nullptr;
        shared = f.sfont;
    }
    const std::lock_guard making(f.making);
    auto& slot = f.synths[size_t(channel)];
    if (!slot.load())
        slot.store(makeSynth(shared, rate));
    return slot.load();
}

fluid_synth_t* SndChannelSynthMade(int channel)
{
    return channel >= 0 && channel < kSoundChannels ? font().synths[size_t(channel)].load() : nullptr;
}

} // namespace tarvelo
