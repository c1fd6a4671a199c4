// snd_midi.h: renders a Standard MIDI File to PCM through the General MIDI soundfont.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tarvelo {

// Interleaved stereo 16-bit samples at `rate`, from the start of the file to the end of its
// last note's release. nullopt when no soundfont is installed or the file holds no playable song.
// The soundfont is loaded on the first call and kept for the rest of the run.
std::optional<std::vector<int16_t>> SndRenderMidi(const QByteArray& smf, int rate);

// The samples of the MIDI file at `path`, rendered as above. The last few files rendered are
// kept while they are unchanged on disk, so a sound played again starts without rendering.
// nullptr when the file cannot be read or rendered.
std::shared_ptr<const std::vector<int16_t>> SndMidiPcm(const QString& path, int rate);

} // namespace tarvelo
