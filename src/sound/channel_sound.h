// channel_sound.h: a sound file opened for a channel and streamed into the mixer while it plays.
#pragma once

#include "sound/kind.h"
#include "sound/source.h"

#include <QString>

#include <atomic>
#include <memory>

namespace tarvelo {

class SndSound {
public:
    SndSound(std::unique_ptr<SndSource> source, int channel);
    // Halts the channel first, so the mixer never pulls from a sound that is going.
    ~SndSound();
    SndSound(const SndSound&) = delete;
    SndSound& operator=(const SndSound&) = delete;

    // Starts the sound on its mixer channel; false when the mixer refuses it.
    bool play();
    SndProgress progress() const { return source_->progress(); }
    // Whether the mixer has taken nothing from the sound for `ms` milliseconds since it
    // started: the device has stalled.
    bool stalled(int ms) const;

private:
    std::unique_ptr<SndSource> source_;
    const int channel_;
    std::atomic<int64_t> lastPull_{0}; // steady-clock milliseconds
};

// Opens the file as the given kind for mixer channel `channel` of the open mixer, reading no
// more of it than the start; nullptr when it cannot be played (unreadable, corrupt, not what
// its ending says, no soundfont, no mixer). A MIDI song may still be waiting for its soundfont.
std::unique_ptr<SndSound> SndOpen(const QString& path, SndKind kind, int channel);

// The stream SndOpen plays: the file decoded, or the song synthesized, in the open mixer's format.
std::unique_ptr<SndSource> SndOpenSource(const QString& path, SndKind kind, int channel);

} // namespace tarvelo
