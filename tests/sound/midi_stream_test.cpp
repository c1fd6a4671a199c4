// midi_stream_test.cpp: a song's presets read before it plays, and never waited for on the audio thread.
#include "sound/channel_synth.h"
#include "sound/midi_file.h"
#include "sound/midi_stream.h"
#include "sound/soundfont.h"

#include "sound/midi_bytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace tarvelo {
namespace {

constexpr int kRate = 44100;
constexpr int kPull = 512; // frames, a little more than ten milliseconds

int64_t residentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atoll(line.c_str() + 6) * 1024;
    return 0;
}

// The piano at once; then, a quarter of a second apart, the trumpet on channel 2, the ukulele
// of bank 8 on channel 3, and the TR-808 kit on channel 10.
QByteArray programChangingSong()
{
    return MidiFile(0xC0, {"00C000" "00903964" "60803900"
                           "00C138" "00913C64" "60813C00"
                           "00B20008" "00C218" "00923E64" "60823E00"
                           "00C919" "00992464" "60892400"
                           "00FF2F00"});
}

TEST(SndMidiStream, PresetsTheSongSelectsAreReadBeforeItPlays)
{
    const int64_t before = residentBytes();
    std::optional<MidiSong> song = ReadMidiSong(programChangingSong(), int64_t(60) * 1000000);
    ASSERT_TRUE(song);
    SndMidiStream stream(std::move(*song), 0, kRate);

    // Silent while its synthesizer is made and its presets read; then its first note.
    std::vector<int16_t> out(size_t(kPull) * 2);
    bool heard = false;
    for (int i = 0; i < 3000 && !heard; ++i) {
        ASSERT_EQ(stream.pull(out.data(), kPull), kPull);
        heard = std::any_of(out.begin(), out.end(), [](int16_t s) { return std::abs(s) > 100; });
        if (!heard)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(SndSoundFontState(), SndFontState::Ready) << "the General MIDI soundfont should be installed";
    ASSERT_TRUE(heard);

    // Only the first note's events have been sent: what comes later is in memory already.
    const struct {
        int bank, program;
        bool selected;
        const char* name;
    } presets[] = {
        {0, 0, true, "the piano"},
        {0, 56, true, "the trumpet"},
        {8, 24, true, "the ukulele"},
        {128, 25, true, "the TR-808 kit"},
        {0, 73, false, "the flute"},
        {8, 4, false, "a detuned electric piano"},
    };
    for (const auto& p : presets) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(SndPresetPinned(p.bank, p.program), p.selected);
    }
    // The soundfont's samples are 140 MB; those of a few presets are a fraction of that.
    EXPECT_LT(residentBytes() - before, int64_t(60) << 20);
}

// Pulls until the output is heard; false if it is not within about three seconds of output.
bool pullUntilHeard(SndMidiStream& stream, std::vector<int16_t>& out)
{
    for (int i = 0; i < 300; ++i) {
        if (stream.pull(out.data(), kPull) != kPull)
            return false;
        if (std::any_of(out.begin(), out.end(), [](int16_t s) { return std::abs(s) > 100; }))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// While another thread selects presets (it may be reading one from the disk), a program change
// of the playing song waits for it, with the notes after it, and the audio thread goes on.
TEST(SndMidiStream, ProgramChangeWaitsWhileAnotherThreadSelects)
{
    // The piano for a quarter of a second; two seconds later the trumpet.
    std::optional<MidiSong> song = ReadMidiSong(MidiFile(0xC0, {"00C000" "00903964" "60803900"
                                                                "8600C038" "00903C64" "60803C00"
                                                                "00FF2F00"}),
                                                int64_t(60) * 1000000);
    ASSERT_TRUE(song);
    SndMidiStream stream(std::move(*song), 1, kRate);
    std::vector<int16_t> out(size_t(kPull) * 2);
    ASSERT_TRUE(pullUntilHeard(stream, out));

    std::mutex handOver;
    std::condition_variable changed;
    bool held = false;
    bool release = false;
    std::thread other([&] {
        std::unique_lock<std::mutex> selecting = SndTrySelecting();
        for (int i = 0; i < 1000 && !selecting.owns_lock(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            selecting = SndTrySelecting();
        }
        std::unique_lock guard(handOver);
        held = selecting.owns_lock();
        changed.notify_all();
        changed.wait(guard, [&] { return release; });
    });
    {
        std::unique_lock guard(handOver);
        changed.wait(guard, [&] { return held || release; });
    }
    // Three seconds of output, past the trumpet's time: the piano has faded and nothing follows.
    int loudest = 0;
    for (int i = 0; i < 3 * kRate / kPull; ++i) {
        ASSERT_EQ(stream.pull(out.data(), kPull), kPull);
        if (i > 2 * kRate / kPull)
            for (const int16_t sample : out)
                loudest = std::max(loudest, std::abs(int(sample)));
    }
    {
        const std::lock_guard guard(handOver);
        release = true;
    }
    changed.notify_all();
    other.join();
    EXPECT_TRUE(held);
    EXPECT_LE(loudest, 100);
    EXPECT_TRUE(pullUntilHeard(stream, out)) << "the trumpet, once the selecting is free";
}

} // namespace
} // namespace tarvelo
