// snd_midi.h: renders a Standard MIDI File to PCM through the General MIDI soundfont.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelo {

// Interleaved stereo 16-bit samples at `rate`, from the start of the file to the end of its
// last note's release. nullopt when no soundfont is installed or the file holds no playable song.
// The soundfont is loaded on the first call and kept for the rest of the run.
std::optional<std::vector<int16_t>> SndRenderMidi(const QByteArray& smf, int rate);

} // namespace tarvelo
