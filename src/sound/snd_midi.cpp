// snd_midi.cpp: offline MIDI rendering with fluidsynth, driven by its sample clock, not a thread.
#include "sound/snd_midi.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <fluidsynth.h>

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace tarvelo {
namespace {

// Debian's General MIDI soundfonts: the admin's choice first, then the packages that provide one.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

constexpr int kBlockFrames = 1024;
// A song that claims to last longer than this is cut, so a broken tempo cannot hang the program.
constexpr int kMaxSeconds = 600;
// Notes still sounding when the song ends get this long to fade out.
constexpr int kMaxTailSeconds = 3;
constexpr int kQuietLevel = 8;
// Rendered songs kept for playing again, most recent last.
constexpr size_t kCachedSongs = 8;

struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int rate = 0;

    ~Synth()
    {
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

std::unique_ptr<Synth> makeSynth(int rate)
{
    // A broken file would otherwise fill the terminal with fluidsynth's complaints.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    auto made = std::make_unique<Synth>();
    made->rate = rate;
    made->settings = new_fluid_settings();
    if (!made->settings)
        return nullptr;
    fluid_settings_setnum(made->settings, "synth.sample-rate", rate);
    fluid_settings_setstr(made->settings, "player.timing-source", "sample");
    fluid_settings_setint(made->settings, "synth.threadsafe-api", 0);
    made->synth = new_fluid_synth(made->settings);
    if (!made->synth)
        return nullptr;
    for (const char* path : kSoundFonts) {
        if (QFileInfo(QString::fromUtf8(path)).isFile() && fluid_synth_sfload(made->synth, path, 1) != FLUID_FAILED)
            return made;
    }
    return nullptr;
}

fluid_synth_t* sharedSynth(int rate)
{
    static std::unique_ptr<Synth> cached;
    if (!cached || cached->rate != rate)
        cached = makeSynth(rate);
    return cached ? cached->synth : nullptr;
}

// Renders one block onto the end of `pcm`; returns the block's loudest sample.
int renderBlock(fluid_synth_t* synth, std::vector<int16_t>& pcm)
{
    const size_t start = pcm.size();
    pcm.resize(start + size_t(kBlockFrames) * 2);
    int16_t* block = pcm.data() + start;
    fluid_synth_write_s16(synth, kBlockFrames, block, 0, 2, block, 1, 2);
    int loudest = 0;
    for (int i = 0; i < kBlockFrames * 2; ++i)
        loudest = std::max(loudest, std::abs(int(block[i])));
    return loudest;
}

struct CachedSong {
    QString path;
    QDateTime modified;
    qint64 size;
    int rate;
    std::shared_ptr<const std::vector<int16_t>> pcm;
};

std::deque<CachedSong>& cache()
{
    static std::deque<CachedSong> songs;
    return songs;
}

} // namespace

std::optional<std::vector<int16_t>> SndRenderMidi(const QByteArray& smf, int rate)
{
    fluid_synth_t* synth = rate > 0 ? sharedSynth(rate) : nullptr;
    if (!synth)
        return std::nullopt;
    fluid_synth_system_reset(synth);
    const std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(synth), delete_fluid_player);
    if (!player || fluid_player_add_mem(player.get(), smf.constData(), size_t(smf.size())) != FLUID_OK
        || fluid_player_play(player.get()) != FLUID_OK)
        return std::nullopt;

    std::vector<int16_t> pcm;
    const size_t maxSamples = size_t(rate) * 2 * kMaxSeconds;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING && pcm.size() < maxSamples)
        renderBlock(synth, pcm);
    // The player parses the file on its first block; a file it could not read has no ticks.
    if (fluid_player_get_total_ticks(player.get()) <= 0)
        return std::nullopt;
    fluid_player_stop(player.get());
    const size_t tailEnd = pcm.size() + size_t(rate) * 2 * kMaxTailSeconds;
    while (pcm.size() < tailEnd) {
        if (renderBlock(synth, pcm) <= kQuietLevel)
            break;
    }
    fluid_synth_all_sounds_off(synth, -1);
    return pcm;
}

std::shared_ptr<const std::vector<int16_t>> SndMidiPcm(const QString& path, int rate)
{
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath();
    auto& songs = cache();
    for (auto song = songs.begin(); song != songs.end(); ++song) {
        if (song->path != key)
            continue;
        if (song->modified == info.lastModified() && song->size == info.size() && song->rate == rate)
            return song->pcm;
        songs.erase(song);
        break;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto pcm = SndRenderMidi(file.readAll(), rate);
    if (!pcm || pcm->empty())
        return nullptr;
    auto shared = std::make_shared<const std::vector<int16_t>>(std::move(*pcm));
    songs.push_back({key, info.lastModified(), info.size(), rate, shared});
    if (songs.size() > kCachedSongs)
        songs.pop_front();
    return shared;
}

} // namespace tarvelo
