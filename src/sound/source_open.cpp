// source_open.cpp: opens a sound file as the stream of its kind, inside the audio engine.
#include "sound/channel_sound.h"

#include "sound/decoder.h"
#include "sound/file_stream.h"
#include "sound/midi_stream.h"
#include "sound/mixer.h"
#include "sound/soundfont.h"

#include "common/outside_file.h"

#include <utility>

namespace tarvelo {
namespace {

// A song that claims to last longer than this is cut, so a broken tempo or delta time cannot
// hold a channel, or a synchronous play, for hours.
constexpr int64_t kMaxSongUs = int64_t(600) * 1000000;
// MIDI files are read whole; real ones are a few kilobytes.
constexpr qint64 kMaxMidiBytes = 16 << 20;

bool isRiffWave(const std::optional<QByteArray>& start)
{
    return start && start->size() == 12 && start->startsWith("RIFF") && start->mid(8) == "WAVE";
}

std::unique_ptr<SndSource> openMidi(OutsideFile file, int channel)
{
    if (MixerChannels() != 2 || SndSoundFontState() == SndFontState::Missing)
        return nullptr;
    const std::optional<QByteArray> bytes = file.readAll(kMaxMidiBytes);
    if (!bytes)
        return nullptr;
    std::optional<MidiSong> song = ReadMidiSong(*bytes, kMaxSongUs);
    if (!song)
        return nullptr;
    SndLoadSoundFont();
    return std::make_unique<SndMidiStream>(std::move(*song), channel, MixerRate());
}

} // namespace

std::unique_ptr<SndSource> SndOpenSource(const QString& path, SndKind kind, int channel)
{
    // Waves and MP3s stream from the open file, so their size costs no memory and needs no cap.
    OutsideFile file(path);
    if (!file.isOpen())
        return nullptr;
    switch (kind) {
    case SndKind::Wave:
        return SndFileStream::open(SndOpenWave(std::move(file)), MixerRate(), MixerChannels());
    case SndKind::Mp3:
        // A wave file under an MP3 name plays as the wave it is; the MPEG decoder would
        // search all of it for audio frames first.
        if (isRiffWave(file.readHead(12)))
            return SndFileStream::open(SndOpenWave(std::move(file)), MixerRate(), MixerChannels());
        return SndFileStream::open(SndOpenMp3(std::move(file)), MixerRate(), MixerChannels());
    case SndKind::Midi:
        return openMidi(std::move(file), channel);
    case SndKind::None:
        break;
    }
    return nullptr;
}

} // namespace tarvelo
