// snd_sound.cpp: opens a sound file as the stream of its kind and feeds it to its mixer channel.
#include "sound/snd_sound.h"

#include "sound/mixer.h"
#include "sound/mixer_feed.h"
#include "sound/snd_decoder.h"
#include "sound/snd_file_stream.h"
#include "sound/snd_midi_stream.h"
#include "sound/snd_soundfont.h"

#include <QFile>

#include <chrono>

namespace tarvelo {
namespace {

// A song that claims to last longer than this is cut, so a broken tempo or delta time cannot
// hold a channel, or a synchronous play, for hours.
constexpr int64_t kMaxSongUs = int64_t(600) * 1000000;
// MIDI files are read whole; real ones are a few kilobytes.
constexpr qint64 kMaxMidiBytes = 16 << 20;

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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

std::unique_ptr<SndSource> openSource(const QString& path, SndKind kind, int channel)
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

} // namespace

SndSound::SndSound(std::unique_ptr<SndSource> source, int channel) : source_(std::move(source)), channel_(channel)
{
}

SndSound::~SndSound()
{
    MixerHalt(channel_);
}

bool SndSound::play()
{
    lastPull_ = nowMs();
    return MixerFeed(channel_, [this](int16_t* out, int frames) {
        lastPull_ = nowMs();
        return source_->pull(out, frames);
    });
}

bool SndSound::stalled(int ms) const
{
    return nowMs() - lastPull_.load() >= ms;
}

std::unique_ptr<SndSound> SndOpen(const QString& path, SndKind kind, int channel)
{
    if (MixerRate() == 0)
        return nullptr;
    std::unique_ptr<SndSource> source = openSource(path, kind, channel);
    return source ? std::make_unique<SndSound>(std::move(source), channel) : nullptr;
}

} // namespace tarvelo
