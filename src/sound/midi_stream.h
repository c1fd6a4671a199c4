// midi_stream.h: a MIDI song synthesized on its channel's synthesizer as the mixer asks for it.
#pragma once

#include "sound/midi_file.h"
#include "sound/source.h"

#include <atomic>
#include <thread>

typedef struct _fluid_synth_t fluid_synth_t;

namespace tarvelo {

// Nothing is synthesized ahead of the mixer, so a song costs the same little memory whatever
// its length or its pauses. When the song ends, ringing notes get up to three seconds to fade.
class SndMidiStream final : public SndSource {
public:
    // The song for mixer channel `channel` at `rate`, stereo, ready at once when the channel's
    // synthesizer is made and the presets the song will select are in memory. Otherwise a
    // thread of its own makes the synthesizer, waiting for the soundfont, and reads the
    // presets; the song starts once they are there and is silent until then. Without a
    // soundfont it ends unheard.
    SndMidiStream(MidiSong song, int channel, int rate);
    ~SndMidiStream() override = default;
    SndMidiStream(const SndMidiStream&) = delete;
    SndMidiStream& operator=(const SndMidiStream&) = delete;

    int pull(int16_t* out, int frames) override;
    SndProgress progress() const override { return {played_.load(), played_.load()}; }

private:
    int64_t frameAt(int64_t us) const { return us * rate_ / 1000000; }

    const MidiSong song_;
    const int rate_;
    const int64_t end_;                   // the song's last frame, its fade not counted
    std::atomic<fluid_synth_t*> synth_{nullptr};
    std::atomic<bool> missing_{false};

    // The audio thread's own.
    bool started_ = false;
    bool done_ = false;
    size_t next_ = 0;                     // the next event to send
    int64_t at_ = 0;                      // frames synthesized

    std::atomic<int64_t> played_{0};
    std::jthread maker_;                  // last: it goes first, before what it fills in
};

// Sends one of the song's events to the synthesizer.
void SndSendMidiEvent(fluid_synth_t* synth, const MidiSong& song, const MidiEvent& event);

} // namespace tarvelo
