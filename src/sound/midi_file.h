// midi_file.h: a Standard MIDI File, bare or in a RIFF (RMID) wrapper, read into a song of timed events.
#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelo {

struct MidiEvent {
    int64_t at = 0;         // microseconds from the start of the song
    uint8_t status = 0;     // a channel message 0x80..0xEF, or 0xF0 for system exclusive
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    uint32_t sysex = 0;     // system exclusive: its bytes in MidiSong::sysex, without F0 and F7
    uint32_t sysexSize = 0;
};

struct MidiSong {
    std::vector<MidiEvent> events; // in playing order
    std::vector<uint8_t> sysex;
    int64_t length = 0;            // microseconds, to the last event or end of track
};

// The song, with the tempo changes worked into the event times and the tracks merged.
// Whatever lies beyond `maxLength` microseconds is cut, so that no claim of the file can
// make the song longer or its event list bigger than that. nullopt when the bytes are no
// MIDI file, a chunk or an event runs past its end, or the song has no channel message.
std::optional<MidiSong> ReadMidiSong(QByteArrayView file, int64_t maxLength);

} // namespace tarvelo
