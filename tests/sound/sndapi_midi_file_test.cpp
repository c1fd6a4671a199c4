// sndapi_midi_file_test.cpp: MIDI files read into timed songs: tempo, tracks, wrappers, and files refused.
#include "sound/midi_file.h"

#include "sound/midi_bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvelo {
namespace {

// Songs are assembled from hex event bytes, read with ReadMidiSong under a cap of ten minutes in
// microseconds, and checked as plain data, without mixer or synthesizer. The first test reduces
// each song to a list of times, statuses and first data bytes and compares it with a table. The
// second follows a system exclusive event into the byte buffer its song holds for such bodies, and
// the third expects malformed input to give no song at all.
constexpr int64_t kTenMinutes = int64_t(600) * 1000000;

// The second data byte is left out, so a note on with velocity 0 looks like any other: the running
// status case lists it as a second 0x90.
struct Heard {
    int64_t at;
    int status;
    int data1;
    bool operator==(const Heard&) const = default;
};

// GoogleTest finds this through the namespace of its argument. The switch back to decimal keeps
// the next time from being printed in hex.
void PrintTo(const Heard& h, std::ostream* os)
{
    *os << "{" << h.at << "us " << std::hex << h.status << " " << h.data1 << std::dec << "}";
}

std::vector<Heard> heard(const MidiSong& song)
{
    std::vector<Heard> out;
    for (const MidiEvent& e : song.events)
        out.push_back({e.at, e.status, e.data1});
    return out;
}

TEST(MidiSong, EventsAreTimedByTheTempoMap)
{
    const struct {
        const char* name;
        QByteArray file;
        std::vector<Heard> events;
        // Times are ticks times the length of a beat over the division. In MidiNote, 96 ticks at
        // 500000 microseconds a beat and 192 ticks a beat give 250000. The length runs on to the
        // end-of-track event: a closing delta of 8300 is 3 * 128 = 384 ticks, four beats of 96, so
        // the song lasts 2000000 with no event there.
        int64_t length;
    } cases[] = {
        {"one track at the default tempo", MidiNote(),
         {{0, 0xC0, 0}, {0, 0x90, 0x39}, {250000, 0x80, 0x39}}, 250000},
        // Track 0 sets a tempo of a quarter second a beat; notes in track 1 follow it.
        {"conductor track", MidiFile(96, {"00FF510303D090" "00FF2F00", "6090406400FF2F00"}),
         {{250000, 0x90, 0x40}}, 250000},
        // Half a second a beat for the first beat, then one second a beat.
        {"tempo change part-way", MidiFile(96, {"00903C64" "60FF51030F4240" "00803C00" "60903E64" "00FF2F00"}),
         {{0, 0x90, 0x3C}, {500000, 0x80, 0x3C}, {1500000, 0x90, 0x3E}}, 1500000},
        {"running status", MidiFile(96, {"00903C64" "603C00" "603E64" "00FF2F00"}),
         {{0, 0x90, 0x3C}, {500000, 0x90, 0x3C}, {1000000, 0x90, 0x3E}}, 1000000},
        // 25 frames of 40 ticks a second: a thousand ticks a second, tempo or not.
        {"SMPTE division", MidiFile(0xE728, {"00FF51030F4240" "8768903C64" "00FF2F00"}),
         {{1000000, 0x90, 0x3C}}, 1000000},
        {"tracks merge in time, the earlier track first at a tick",
         MidiFile(96, {"00C10560C20600FF2F00", "00913C64" "30923E64" "00FF2F00"}),
         {{0, 0xC1, 5}, {0, 0x91, 0x3C}, {250000, 0x92, 0x3E}, {500000, 0xC2, 6}}, 500000},
        {"end of track sets the length", MidiFile(96, {"00903C64" "8300FF2F00"}), {{0, 0x90, 0x3C}}, 2000000},
        {"system exclusive", MidiFile(96, {"00F0057E7F0901F7" "00903C64" "00FF2F00"}),
         {{0, 0xF0, 0}, {0, 0x90, 0x3C}}, 0},
        {"RMID", RmidFile(MidiNote()), {{0, 0xC0, 0}, {0, 0x90, 0x39}, {250000, 0x80, 0x39}}, 250000},
        // An odd-sized chunk before the data is padded to an even length.
        {"RMID with an info chunk", RmidFile(MidiNote(), "LIST" + LittleEndian32(3) + "abc" + '\0'),
         {{0, 0xC0, 0}, {0, 0x90, 0x39}, {250000, 0x80, 0x39}}, 250000},
        {"unknown chunk before the track",
         MidiChunk("MThd", QByteArray::fromHex("000000010060")) + MidiChunk("XFIH", "zz")
             + MidiChunk("MTrk", QByteArray::fromHex("00903C6400FF2F00")),
         {{0, 0x90, 0x3C}}, 0},
        // A delta time of 2^28 - 1 ticks, about 15 days: the song is cut at ten minutes.
        {"huge delta time", MidiFile(96, {"00903C64" "60803C00" "FFFFFF7F903E64" "00FF2F00"}),
         {{0, 0x90, 0x3C}, {500000, 0x80, 0x3C}}, kTenMinutes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MidiSong> song = ReadMidiSong(c.file, kTenMinutes);
        ASSERT_TRUE(song);
        EXPECT_EQ(heard(*song), c.events);
        EXPECT_EQ(song->length, c.length);
    }
}

TEST(MidiSong, SystemExclusiveKeepsItsBodyOnly)
{
    // The length byte 05 counts the closing F7, which is not kept, so a body of four bytes
    // remains. This track has no end-of-track event and is read all the same.
    const std::optional<MidiSong> song = ReadMidiSong(MidiFile(96, {"00F0057E7F0901F7" "00903C64"}), kTenMinutes);
    ASSERT_TRUE(song);
    const MidiEvent& sysex = song->events.front();
    ASSERT_EQ(sysex.status, 0xF0);
    const std::vector<uint8_t> body(song->sysex.begin() + sysex.sysex, song->sysex.begin() + sysex.sysex + sysex.sysexSize);
    EXPECT_EQ(body, (std::vector<uint8_t>{0x7E, 0x7F, 0x09, 0x01}));
}

TEST(MidiSong, BrokenFilesAreRefused)
{
    const QByteArray note = MidiNote();
    const struct {
        const char* name;
        // The row with zero bytes inside passes its length, 23, since a bare literal would end at
        // the first zero. Some rows are wrong in one point only: the five-byte delta still means
        // 0, and the RMID without data states its true size, 4 + 8 = 12.
        QByteArray file;
    } cases[] = {
        {"empty", {}},
        {"text", "not a song at all"},
        {"header cut short", note.left(10)},
        {"division zero", MidiFile(0, {"00903C6400FF2F00"})},
        {"track longer than the file", QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\xff\xff\xff\xff\x90", 23)},
        {"track cut off in the file", note.left(note.size() - 3)},
        {"note missing its data byte", MidiFile(96, {"00903C"})},
        {"data byte with no status before it", MidiFile(96, {"003C64"})},
        {"delta time of five bytes", MidiFile(96, {"8080808000903C64"})},
        {"system common message in a file", MidiFile(96, {"00F100" "00903C64"})},
        {"meta event longer than its track", MidiFile(96, {"00903C6400FF0110"})},
        {"no channel message", MidiFile(96, {"00FF51030F4240" "00FF2F00"})},
        {"RMID without a data chunk", "RIFF" + LittleEndian32(12) + "RMID" + "LIST" + LittleEndian32(0)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ReadMidiSong(c.file, kTenMinutes)) << c.name;
}

} // namespace
} // namespace tarvelo
