// snd_source_open.cpp: opens a sound file as the stream of its kind, inside the audio engine.
#include "sound/snd_sound.h"

#include "sound/mixer.h"
#include "sound/snd_decoder.h"
#include "sound/snd_file_stream.h"
#include "sound/snd_midi_stream.h"
#include "sound/snd_soundfont.h"

#include <QFile>

namespace tarvelo {
namespace {

// A song that claims to last longer than this is cut, so a broken tempo or delta time cannot
// hold a channel, or a synchronous play, for hours.
constexpr int64_t kMaxSongUs = int64_t(600) * 1000000;
// MIDI files are read whole; real ones are a few kilobytes.
constexpr qint64 kMaxMidiBytes = 16 << 20;

QByteArray head(const QString& path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

bool isRiffWave(const QByteArray& start)
{
    return start.size() == 12 && start.startsWith("RIFF") && start.mid(8) == "WAVE";
}

std::unique_ptr<SndSource> openMidi(const QString& path, int channel)
{
    if (MixerChannels() != 2 || SndSoundFontState() == SndFontState::Missing)
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxMidiBytes)
        return nullptr;
    std::optional<MidiSong> song = ReadMidiSong(file.readAll(), kMaxSongUs);
    if (!song)
        return nullptr;
    SndLoadSoundFont();
    return std::make_unique<SndMidiStream>(std::move(*song), channel, MixerRate());
}

} // namespace

std::unique_ptr<SndSource> SndOpenSource(const QString& path, SndKind kind, int channel)
{
    switch (kind) {
    case SndKind::Wave:
        return SndFileStream::open(SndOpenWave(path), MixerRate(), MixerChannels());
    case SndKind::Mp3:
        // A wave file under an MP3 name plays as the wave it is; the MPEG decoder would
        // search all of it for audio frames first.
        return SndFileStream::open(isRiffWave(head(path, 12)) ? SndOpenWave(path) : SndOpenMp3(path), MixerRate(),
                                   MixerChannels());
    case SndKind::Midi:
        return openMidi(path, channel);
    case SndKind::None:
        break;
    }
    return nullptr;
}

} // namespace tarvelo
