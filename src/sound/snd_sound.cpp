// snd_sound.cpp: decodes wave and MP3 files with SDL_mixer and renders MIDI files to a chunk.
#include "sound/snd_sound.h"

#include "sound/mixer.h"
#include "sound/snd_midi.h"

#include <QFile>

#include <SDL_mixer.h>

namespace tarvelo {
namespace {

// A wave file is a RIFF file of form WAVE; SDL_mixer would otherwise guess at other formats.
bool isWaveFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8) == "WAVE";
}

std::unique_ptr<SndSound> decodeFile(const QString& path)
{
    SDL_RWops* file = SDL_RWFromFile(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk || chunk->alen == 0) {
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    return std::make_unique<SndSound>(chunk);
}

std::unique_ptr<SndSound> renderMidi(const QString& path)
{
    if (MixerChannels() != 2)
        return nullptr;
    auto pcm = SndMidiPcm(path, MixerRate());
    if (!pcm)
        return nullptr;
    // The mixer only reads a chunk's samples, so the rendered song can be shared between plays.
    auto* samples = reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm->data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, Uint32(pcm->size() * sizeof(int16_t)));
    if (!chunk)
        return nullptr;
    return std::make_unique<SndSound>(chunk, std::move(pcm));
}

} // namespace

SndSound::SndSound(Mix_Chunk* chunk, std::shared_ptr<const std::vector<int16_t>> pcm)
    : m_chunk(chunk), m_pcm(std::move(pcm))
{
}

SndSound::~SndSound()
{
    // Freeing the chunk halts any channel still playing it, before its samples go.
    Mix_FreeChunk(m_chunk);
}

int SndSound::lengthMs() const
{
    const int bytesPerSecond = MixerRate() * MixerChannels() * int(sizeof(int16_t));
    return bytesPerSecond > 0 ? int(qint64(m_chunk->alen) * 1000 / bytesPerSecond) : 0;
}

std::unique_ptr<SndSound> SndOpen(const QString& path, SndKind kind)
{
    if (MixerRate() == 0)
        return nullptr;
    switch (kind) {
    case SndKind::Wave:
        return isWaveFile(path) ? decodeFile(path) : nullptr;
    case SndKind::Mp3:
        return decodeFile(path);
    case SndKind::Midi:
        return renderMidi(path);
    case SndKind::None:
        break;
    }
    return nullptr;
}

} // namespace tarvelo
