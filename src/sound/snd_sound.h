// snd_sound.h: a sound file opened for a channel, decoded into a mixer chunk ready to play.
#pragma once

#include "sound/snd_kind.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace tarvelo {

class SndSound {
public:
    explicit SndSound(Mix_Chunk* chunk, std::shared_ptr<const std::vector<int16_t>> pcm = nullptr);
    ~SndSound();
    SndSound(const SndSound&) = delete;
    SndSound& operator=(const SndSound&) = delete;

    Mix_Chunk* chunk() const { return m_chunk; }
    // How long the sound plays, in milliseconds, at the mixer's format.
    int lengthMs() const;

private:
    Mix_Chunk* m_chunk;
    std::shared_ptr<const std::vector<int16_t>> m_pcm; // a rendered sound's samples; the chunk only points at them
};

// Decodes the file as the given kind for the open mixer; nullptr when it cannot be played
// (unreadable, corrupt, not what its ending says, no decoder or soundfont, no mixer).
std::unique_ptr<SndSound> SndOpen(const QString& path, SndKind kind);

} // namespace tarvelo
