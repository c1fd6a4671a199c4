// soundfont.cpp: one soundfont, its presets read as they are needed, lent to every synthesizer through a loader of our own.
#include "sound/soundfont.h"

#include "sound/channel_synth.h"
#include "sound/midi_stream.h"
#include "sound/mixer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvelo {
namespace {

// Debian's General MIDI soundfonts: the admin's choice first, then the packages that provide one.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

// The name under which a synthesizer of ours asks our loader for the shared soundfont.
constexpr const char* kSharedName = "tarvelo:shared-soundfont";
constexpr int kDrumBank = 128;    // where General MIDI's channel 10 finds its kits
constexpr int kChannelVoices = 256; // fluidsynth's own default
constexpr int kScoutRate = 44100; // any: the scout is never heard

// Never destroyed: a channel may still be synthesizing while the program's statics go.
struct Font {
    std::mutex lock;
    std::condition_variable_any changed;
    SndFontState state = SndFontState::Unasked;
    // Keeps the soundfont and never plays. Its samples are read as presets are pinned on it.
    fluid_synth_t* holder = nullptr;
    int id = FLUID_FAILED;
    fluid_sfont_t* sfont = nullptr; // owned by the holder
    std::mutex making;
    std::array<std::atomic<fluid_synth_t*>, kSoundChannels> synths{};

    // Presets whose samples stay in memory for the run: every preset a synthesizer of ours selects
    // is one, so that no selection on the audio thread has samples to read or free.
    std::mutex pinning;
    std::vector<fluid_preset_t*> pinned;

    // Plays each song's program changes ahead, silently, to pin what it will select.
    std::mutex scouting;
    fluid_synth_t* scout = nullptr;
};

Font& font()
{
    static Font* const all = new Font;
    return *all;
}

// The shared preset with its samples in memory; nullptr when there is none or they cannot be read.
// Reads them on the calling thread the first time only.
fluid_preset_t* pinnedPreset(int bank, int program)
{
    Font& f = font();
    fluid_preset_t* preset = fluid_sfont_get_preset(f.sfont, bank, program);
    if (!preset)
        return nullptr;
    {
        const std::lock_guard guard(f.pinning);
        if (std::find(f.pinned.begin(), f.pinned.end(), preset) != f.pinned.end())
            return preset;
    }
    // The holder's lock, not ours, is held while the samples are read: a synthesizer that selects
    // a preset pinned already never waits for another's reading.
    if (fluid_synth_pin_preset(f.holder, f.id, fluid_preset_get_banknum(preset), fluid_preset_get_num(preset))
        != FLUID_OK)
        return nullptr;
    const std::lock_guard guard(f.pinning);
    if (std::find(f.pinned.begin(), f.pinned.end(), preset) == f.pinned.end())
        f.pinned.push_back(preset);
    return preset;
}

void load()
{
    // The holder only keeps the soundfont: one voice, no effects, and samples read as presets
    // are pinned rather than all of the file's (the Debian soundfont's are about 140 MB).
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* holder = nullptr;
    if (settings) {
        fluid_settings_setint(settings, "synth.polyphony", 1);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        holder = new_fluid_synth(settings);
    }
    int id = FLUID_FAILED;
    for (const char* path : kSoundFonts) {
        std::error_code error;
        if (!holder || !std::filesystem::is_regular_file(path, error))
            continue;
        id = fluid_synth_sfload(holder, path, 0);
        if (id != FLUID_FAILED)
            break;
    }
    Font& f = font();
    f.holder = holder;
    f.id = id;
    f.sfont = id != FLUID_FAILED ? fluid_synth_get_sfont_by_id(holder, id) : nullptr;
    // What every synthesizer selects when it is made or reset, the piano and the standard drum
    // kit, is read now, in the background, rather than at the first sound.
    if (f.sfont) {
        pinnedPreset(0, 0);
        pinnedPreset(kDrumBank, 0);
    }
    {
        const std::lock_guard guard(f.lock);
        f.state = f.sfont ? SndFontState::Ready : SndFontState::Missing;
    }
    f.changed.notify_all();
}

// A synthesizer of ours sees the shared soundfont through a font of its own whose presets are
// the shared ones, pinned; deleting it never touches the shared one.
const char* sharedName(fluid_sfont_t*)
{
    return kSharedName;
}

fluid_preset_t* sharedPreset(fluid_sfont_t*, int bank, int program)
{
    return pinnedPreset(bank, program);
}

int freeShared(fluid_sfont_t* sfont)
{
    delete_fluid_sfont(sfont);
    return 0;
}

fluid_sfont_t* loadShared(fluid_sfloader_t*, const char* name)
{
    if (std::strcmp(name, kSharedName) != 0)
        return nullptr;
    return new_fluid_sfont(sharedName, sharedPreset, nullptr, nullptr, freeShared);
}

// A synthesizer at `rate` on the shared soundfont; `voices` notes at a time.
fluid_synth_t* makeSynth(int rate, int voices)
{
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings)
        return nullptr;
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fluid_settings_setint(settings, "synth.polyphony", voices);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_sfloader_t* loader = synth ? new_fluid_sfloader(loadShared, delete_fluid_sfloader) : nullptr;
    if (loader) {
        fluid_synth_add_sfloader(synth, loader); // the synthesizer owns it from here
        if (fluid_synth_sfload(synth, kSharedName, 1) != FLUID_FAILED)
            return synth;
    }
    if (synth)
        delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return nullptr;
}

// Waits while the soundfont loads; false when there is none or `stop` is asked first.
bool fontReady(std::stop_token stop)
{
    SndLoadSoundFont();
    Font& f = font();
    std::unique_lock guard(f.lock);
    return f.changed.wait(guard, stop, [&f] { return f.state != SndFontState::Loading; }) && f.sfont;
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
    if (channel < 0 || channel >= kSoundChannels || !fontReady(stop))
        return nullptr;
    Font& f = font();
    const std::lock_guard making(f.making);
    auto& slot = f.synths[size_t(channel)];
    if (!slot.load())
        slot.store(makeSynth(rate, kChannelVoices));
    return slot.load();
}

void SndPinSongPresets(const MidiSong& song, std::stop_token stop)
{
    if (!fontReady(stop))
        return;
    Font& f = font();
    const std::lock_guard scouting(f.scouting);
    if (!f.scout)
        f.scout = makeSynth(kScoutRate, 1);
    if (!f.scout)
        return;
    // Its selections go through the shared font, which pins each preset as it is selected.
    fluid_synth_system_reset(f.scout);
    for (const MidiEvent& event : song.events) {
        if (stop.stop_requested())
            return;
        const int kind = event.status & 0xf0;
        if (kind == 0xB0 || kind == 0xC0 || kind == 0xF0)
            SndSendMidiEvent(f.scout, song, event);
    }
}

bool SndPresetPinned(int bank, int program)
{
    Font& f = font();
    fluid_preset_t* preset = f.sfont ? fluid_sfont_get_preset(f.sfont, bank, program) : nullptr;
    const std::lock_guard guard(f.pinning);
    return preset && std::find(f.pinned.begin(), f.pinned.end(), preset) != f.pinned.end();
}

} // namespace tarvelo
