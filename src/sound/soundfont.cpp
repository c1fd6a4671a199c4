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
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace tarvelo {
namespace {

// Debian's General MIDI soundfonts: the admin's choice first, then the packages that provide one.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

// The names under which a synthesizer of ours asks our loader for the shared soundfont, or for
// the scout's stand-ins of its presets.
constexpr const char* kSharedName = "tarvelo:shared-soundfont";
constexpr const char* kScoutName = "tarvelo:scout-soundfont";
constexpr int kDrumBank = 128;      // where General MIDI's channel 10 finds its kits
constexpr int kChannelVoices = 256; // fluidsynth's own default
constexpr int kScoutRate = 44100;   // any: the scout is never heard

using PresetNumber = std::pair<int, int>; // bank, program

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

    // The soundfont counts, sample by sample, the presets selected that use it, in plain
    // integers: whoever selects a shared preset, or pins one, holds this, so that the counts
    // change one synthesizer at a time. The audio thread only ever tries it.
    std::mutex selecting;
    // Presets whose samples stay in memory for the run: every preset a synthesizer of ours
    // selects is one, read before it is selected.
    std::vector<fluid_preset_t*> pinned;

    // Plays each song's bank and program changes ahead on stand-ins of the presets, which have
    // no samples, noting what the song will select.
    std::mutex scouting;
    fluid_synth_t* scout = nullptr;
    std::map<PresetNumber, fluid_preset_t*> standIns;
    std::vector<PresetNumber> wanted;
};

Font& font()
{
    static Font* const all = new Font;
    return *all;
}

// The shared preset with its samples in memory; nullptr when there is none or they cannot be
// read. Reads them the first time only. The caller holds Font::selecting.
fluid_preset_t* pinnedPreset(int bank, int program)
{
    Font& f = font();
    fluid_preset_t* preset = fluid_sfont_get_preset(f.sfont, bank, program);
    if (!preset || std::find(f.pinned.begin(), f.pinned.end(), preset) != f.pinned.end())
        return preset;
    if (fluid_synth_pin_preset(f.holder, f.id, fluid_preset_get_banknum(preset), fluid_preset_get_num(preset))
        != FLUID_OK)
        return nullptr;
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
    // What every synthesizer selects when it is reset, the piano and the standard drum kit, is
    // read now, in the background, rather than at the first sound.
    if (f.sfont) {
        const std::lock_guard selecting(f.selecting);
        pinnedPreset(0, 0);
        pinnedPreset(kDrumBank, 0);
    }
    {
        const std::lock_guard guard(f.lock);
        f.state = f.sfont ? SndFontState::Ready : SndFontState::Missing;
    }
    f.changed.notify_all();
}

// A channel's synthesizer sees the shared soundfont through a font of its own whose presets are
// the shared ones, pinned; the scout through one of stand-ins. Deleting either never touches
// the shared one.
const char* sharedName(fluid_sfont_t*)
{
    return kSharedName;
}

const char* scoutName(fluid_sfont_t*)
{
    return kScoutName;
}

fluid_preset_t* sharedPreset(fluid_sfont_t*, int bank, int program)
{
    return pinnedPreset(bank, program);
}

const char* standInName(fluid_preset_t*)
{
    return kScoutName;
}

PresetNumber standInNumber(fluid_preset_t* preset)
{
    const auto packed = reinterpret_cast<intptr_t>(fluid_preset_get_data(preset));
    return {int(packed >> 8), int(packed & 0xff)};
}

int standInBank(fluid_preset_t* preset)
{
    return standInNumber(preset).first;
}

int standInProgram(fluid_preset_t* preset)
{
    return standInNumber(preset).second;
}

int standInNoteOn(fluid_preset_t*, fluid_synth_t*, int, int, int)
{
    return FLUID_OK; // the scout is sent no notes
}

void keepStandIn(fluid_preset_t*)
{
    // Kept for the run with the scout.
}

// A stand-in for each preset the shared soundfont has, made once; the lookup is noted.
// On the scouting thread, which holds Font::scouting.
fluid_preset_t* scoutPreset(fluid_sfont_t* sfont, int bank, int program)
{
    Font& f = font();
    if (!fluid_sfont_get_preset(f.sfont, bank, program))
        return nullptr;
    fluid_preset_t*& standIn = f.standIns[{bank, program}];
    if (!standIn) {
        standIn = new_fluid_preset(sfont, standInName, standInBank, standInProgram, standInNoteOn, keepStandIn);
        if (!standIn)
            return nullptr;
        fluid_preset_set_data(standIn, reinterpret_cast<void*>(intptr_t(bank) << 8 | intptr_t(program)));
    }
    f.wanted.emplace_back(bank, program);
    return standIn;
}

int freeFont(fluid_sfont_t* sfont)
{
    delete_fluid_sfont(sfont);
    return 0;
}

fluid_sfont_t* loadOurs(fluid_sfloader_t*, const char* name)
{
    if (std::strcmp(name, kSharedName) == 0)
        return new_fluid_sfont(sharedName, sharedPreset, nullptr, nullptr, freeFont);
    if (std::strcmp(name, kScoutName) == 0)
        return new_fluid_sfont(scoutName, scoutPreset, nullptr, nullptr, freeFont);
    return nullptr;
}

// A synthesizer at `rate` on our soundfont `name`; `voices` notes at a time. Its channels
// select their presets at its first reset, not here.
fluid_synth_t* makeSynth(int rate, int voices, const char* name)
{
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings)
        return nullptr;
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fluid_settings_setint(settings, "synth.polyphony", voices);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_sfloader_t* loader = synth ? new_fluid_sfloader(loadOurs, delete_fluid_sfloader) : nullptr;
    if (loader) {
        fluid_synth_add_sfloader(synth, loader); // the synthesizer owns it from here
        if (fluid_synth_sfload(synth, name, 0) != FLUID_FAILED)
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

// Program changes, the bank selects before them, and system exclusive messages (a reset, a part
// made a drum part).
bool choosesPreset(const MidiEvent& e)
{
    const int kind = e.status & 0xf0;
    return kind == 0xC0 || kind == 0xF0 || (kind == 0xB0 && (e.data1 == 0 || e.data1 == 32));
}

// The presets the song will select, each once: its events that choose one played on the
// scout, from a reset. Nothing when `wait` is false and another song is being scouted.
std::optional<std::vector<PresetNumber>> songPresets(const MidiSong& song, std::stop_token stop, bool wait)
{
    Font& f = font();
    std::unique_lock scouting(f.scouting, std::defer_lock);
    if (wait)
        scouting.lock();
    else if (!scouting.try_lock())
        return std::nullopt;
    if (!f.scout)
        f.scout = makeSynth(kScoutRate, 1, kScoutName);
    if (!f.scout)
        return std::nullopt;
    f.wanted.clear();
    fluid_synth_system_reset(f.scout);
    for (const MidiEvent& event : song.events) {
        if (stop.stop_requested())
            return std::nullopt;
        if (choosesPreset(event))
            SndSendMidiEvent(f.scout, song, event);
    }
    std::vector<PresetNumber> wanted = std::move(f.wanted);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    return wanted;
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
        slot.store(makeSynth(rate, kChannelVoices, kSharedName));
    return slot.load();
}

fluid_synth_t* SndChannelSynthMade(int channel)
{
    return channel >= 0 && channel < kSoundChannels ? font().synths[size_t(channel)].load() : nullptr;
}

void SndPinSongPresets(const MidiSong& song, std::stop_token stop)
{
    if (!fontReady(stop))
        return;
    Font& f = font();
    for (const auto& [bank, program] : songPresets(song, stop, true).value_or(std::vector<PresetNumber>{})) {
        if (stop.stop_requested())
            return;
        // Taken for one preset at a time: a song playing on another channel waits no longer
        // than one preset's reading to select its next.
        const std::lock_guard selecting(f.selecting);
        pinnedPreset(bank, program);
    }
}

bool SndSongPresetsPinned(const MidiSong& song)
{
    if (SndSoundFontState() != SndFontState::Ready)
        return false;
    const std::optional<std::vector<PresetNumber>> wanted = songPresets(song, {}, false);
    Font& f = font();
    const std::unique_lock selecting(f.selecting, std::try_to_lock);
    return wanted && selecting.owns_lock() && std::all_of(wanted->begin(), wanted->end(), [&f](const PresetNumber& p) {
        fluid_preset_t* preset = fluid_sfont_get_preset(f.sfont, p.first, p.second);
        return std::find(f.pinned.begin(), f.pinned.end(), preset) != f.pinned.end();
    });
}

std::unique_lock<std::mutex> SndTrySelecting()
{
    return std::unique_lock(font().selecting, std::try_to_lock);
}

bool SndPresetPinned(int bank, int program)
{
    Font& f = font();
    const std::lock_guard selecting(f.selecting);
    fluid_preset_t* preset = f.sfont ? fluid_sfont_get_preset(f.sfont, bank, program) : nullptr;
    return preset && std::find(f.pinned.begin(), f.pinned.end(), preset) != f.pinned.end();
}

} // namespace tarvelo
