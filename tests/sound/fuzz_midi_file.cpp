// fuzz_midi_file.cpp: libFuzzer entry for the MIDI file reader, bare and in RMID wrappers.
#include "sound/midi_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Ten minutes, as the player cuts songs; whatever a file claims, the song stays within it.
    constexpr int64_t kMaxLength = int64_t(600) * 1000000;
    const auto song = tarvelo::ReadMidiSong(QByteArrayView(data, qsizetype(size)), kMaxLength);
    if (song) {
        int64_t last = 0;
        for (const tarvelo::MidiEvent& e : song->events) {
            if (e.at < last || e.at > song->length || size_t(e.sysex) + e.sysexSize > song->sysex.size())
                __builtin_trap();
            last = e.at;
        }
        if (song->length > kMaxLength)
            __builtin_trap();
    }
    return 0;
}
