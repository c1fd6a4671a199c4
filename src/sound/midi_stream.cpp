// midi_stream.cpp: sends the song's events to fluidsynth at their sample times, between slices of output.
#include "sound/midi_stream.h"

#include "sound/channel_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdlib>

namespace tarvelo {
namespace {

constexpr int kMaxTailSeconds = 3;
constexpr int kQuietLevel = 8;

int loudest(const int16_t* samples, size_t count)
{
    int peak = 0;
    for (size_t i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// Program changes select one; so do resets sent as system exclusive messages.
bool selectsPreset(const MidiEvent& e)
{
    const int kind = e.status & 0xf0;
    return kind == 0xC0 || kind == 0xF0;
}

} // namespace

SndMidiStream::SndMidiStream(MidiSong song, int channel, int rate)
    : song_(std::move(song)), rate_(rate), end_(frameAt(song_.length))
{
    if (fluid_synth_t* made = SndChannelSynthMade(channel); made && SndSongPresetsPinned(song_)) {
        synth_ = made;
        return;
    }
    maker_ = std::jthread([this, channel, rate](std::stop_token stop) {
        if (fluid_synth_t* made = SndChannelSynth(channel, rate, stop)) {
            SndPinSongPresets(song_, stop);
            synth_.store(made);
        } else if (!stop.stop_requested()) {
            missing_ = true;
        }
    });
}

void SndSendMidiEvent(fluid_synth_t* synth, const MidiSong& song, const MidiEvent& e)
{
    const int channel = e.status & 0x0f;
    switch (e.status & 0xf0) {
    case 0x80:
        fluid_synth_noteoff(synth, channel, e.data1);
        break;
    case 0x90:
        if (e.data2)
            fluid_synth_noteon(synth, channel, e.data1, e.data2);
        else
            fluid_synth_noteoff(synth, channel, e.data1);
        break;
    case 0xA0:
        fluid_synth_key_pressure(synth, channel, e.data1, e.data2);
        break;
    case 0xB0:
        fluid_synth_cc(synth, channel, e.data1, e.data2);
        break;
    case 0xC0:
        fluid_synth_program_change(synth, channel, e.data1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth, channel, e.data1);
        break;
    case 0xE0:
        fluid_synth_pitch_bend(synth, channel, e.data1 | e.data2 << 7);
        break;
    case 0xF0:
        fluid_synth_sysex(synth, reinterpret_cast<const char*>(song.sysex.data()) + e.sysex, int(e.sysexSize),
                          nullptr, nullptr, nullptr, 0);
        break;
    }
}

int SndMidiStream::pull(int16_t* out, int frames)
{
    fluid_synth_t* synth = synth_.load();
    if (!synth) {
        if (missing_)
            return 0;
        std::fill_n(out, size_t(frames) * 2, int16_t(0));
        return frames;
    }
    if (done_)
        return 0;
    // Held from the first event that selects a preset to the end of this pull.
    std::unique_lock<std::mutex> selecting;
    const auto maySelect = [&selecting] {
        return selecting.owns_lock() || (selecting = SndTrySelecting()).owns_lock();
    };
    if (!started_) {
        // The channel's synthesizer may still hold the notes and settings of its last song.
        // Another thread reading a preset puts the start off by a buffer.
        if (!maySelect()) {
            std::fill_n(out, size_t(frames) * 2, int16_t(0));
            return frames;
        }
        fluid_synth_system_reset(synth);
        started_ = true;
    }
    int written = 0;
    while (written < frames) {
        const auto& events = song_.events;
        // An event that selects a preset while another thread holds the selecting waits, and
        // those after it with it, for the next pull.
        bool waiting = false;
        while (next_ < events.size() && frameAt(events[next_].at) <= at_) {
            if (selectsPreset(events[next_]) && !maySelect()) {
                waiting = true;
                break;
            }
            SndSendMidiEvent(synth, song_, events[next_++]);
        }
        // Slices end at the next event's time, so each event sounds when it should.
        int64_t slice = frames - written;
        const int64_t until = next_ < events.size() && !waiting ? frameAt(events[next_].at) : end_;
        if (at_ < until)
            slice = std::min(slice, until - at_);
        int16_t* part = out + size_t(written) * 2;
        fluid_synth_write_s16(synth, int(slice), part, 0, 2, part, 1, 2);
        at_ += slice;
        written += int(slice);
    }
    played_ += frames;
    const bool fading = at_ > end_ && next_ == song_.events.size();
    if (fading && (at_ - end_ >= int64_t(rate_) * kMaxTailSeconds || loudest(out, size_t(frames) * 2) <= kQuietLevel))
        done_ = true;
    return frames;
}

} // namespace tarvelo
