// midi_file.cpp: reads the chunks and events of a MIDI file and times them by its tempo map.
#include "sound/midi_file.h"

#include <algorithm>

namespace tarvelo {
namespace {

constexpr double kDefaultTempo = 500000; // microseconds a quarter note, until a tempo event says otherwise

// A bounded cursor over big-endian bytes.
struct Reader {
    const uint8_t* at;
    const uint8_t* end;

    size_t left() const { return size_t(end - at); }
    bool has(size_t n) const { return left() >= n; }
    uint32_t be(int bytes)
    {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | *at++;
        return value;
    }
    // A variable-length quantity of at most four bytes, as the file format defines it.
    std::optional<uint32_t> number()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4 && has(1); ++i) {
            const uint8_t byte = *at++;
            value = value << 7 | (byte & 0x7f);
            if (!(byte & 0x80))
                return value;
        }
        return std::nullopt;
    }
};

enum class Kind : uint8_t { Message, Tempo, End };

struct Timed {
    uint64_t tick;
    Kind kind;
    uint32_t tempo; // microseconds a quarter note, for Kind::Tempo
    MidiEvent event;
};

uint32_t littleEndian(QByteArrayView bytes, qsizetype at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

// An RMID file carries the MIDI file as its "data" chunk; anything else is taken as it is.
QByteArrayView unwrapRiff(QByteArrayView file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.sliced(8, 4) != "RMID")
        return file;
    qsizetype at = 12;
    while (file.size() - at >= 8) {
        const qsizetype size = littleEndian(file, at + 4);
        const qsizetype body = at + 8;
        if (file.sliced(at, 4) == "data")
            return file.sliced(body, std::min(size, file.size() - body));
        if (size > file.size() - body)
            break;
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return {};
}

// Appends the track's events; false when an event is cut off or makes no sense.
bool readTrack(Reader track, std::vector<Timed>& out, std::vector<uint8_t>& sysex)
{
    uint64_t tick = 0;
    uint8_t running = 0;
    while (track.has(1)) {
        const std::optional<uint32_t> delta = track.number();
        if (!delta || !track.has(1))
            return false;
        tick += *delta;
        uint8_t status = *track.at;
        if (status & 0x80)
            ++track.at;
        else if (running)
            status = running; // running status: the data bytes follow at once
        else
            return false;

        if (status < 0xF0) {
            running = status;
            const size_t size = (status & 0xE0) == 0xC0 ? 1 : 2; // program change and channel pressure take one byte
            if (!track.has(size))
                return false;
            MidiEvent event;
            event.status = status;
            event.data1 = track.at[0] & 0x7f;
            event.data2 = size == 2 ? track.at[1] & 0x7f : 0;
            track.at += size;
            out.push_back({tick, Kind::Message, 0, event});
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            running = 0;
            const std::optional<uint32_t> size = track.number();
            if (!size || !track.has(*size))
                return false;
            // F7 escapes carry raw bytes for devices, nothing a synthesizer needs.
            if (status == 0xF0) {
                const uint32_t body = *size > 0 && track.at[*size - 1] == 0xF7 ? *size - 1 : *size;
                MidiEvent event;
                event.status = status;
                event.sysex = uint32_t(sysex.size());
                event.sysexSize = body;
                sysex.insert(sysex.end(), track.at, track.at + body);
                out.push_back({tick, Kind::Message, 0, event});
            }
            track.at += *size;
            continue;
        }
        if (status != 0xFF || !track.has(1))
            return false; // the other system messages have no place in a file
        const uint8_t type = *track.at++;
        const std::optional<uint32_t> size = track.number();
        if (!size || !track.has(*size))
            return false;
        if (type == 0x51 && *size >= 3) {
            const uint32_t tempo = Reader{track.at, track.end}.be(3);
            if (tempo > 0)
                out.push_back({tick, Kind::Tempo, tempo, {}});
        }
        track.at += *size;
        if (type == 0x2F)
            break;
    }
    out.push_back({tick, Kind::End, 0, {}});
    return true;
}

} // namespace

std::optional<MidiSong> ReadMidiSong(QByteArrayView file, int64_t maxLength)
{
    const QByteArrayView smf = unwrapRiff(file);
    Reader reader{reinterpret_cast<const uint8_t*>(smf.data()), reinterpret_cast<const uint8_t*>(smf.data()) + smf.size()};
    if (!reader.has(14) || reader.be(4) != 0x4D546864) // "MThd"
        return std::nullopt;
    const uint32_t headerSize = reader.be(4);
    if (headerSize < 6 || !reader.has(headerSize))
        return std::nullopt;
    Reader header{reader.at, reader.at + headerSize};
    reader.at += headerSize;
    header.be(2); // the format: tracks play together whatever it says
    const uint32_t tracks = header.be(2);
    const uint32_t division = header.be(2);

    // Time per tick: a share of the quarter note, which the tempo sets, or a fixed share of
    // a second when the division counts frames of SMPTE time code.
    double tickUs = 0;
    const bool smpte = division & 0x8000;
    if (smpte) {
        const int framesPerSecond = -int(int8_t(division >> 8));
        const int ticksPerFrame = int(division & 0xff);
        if (framesPerSecond <= 0 || ticksPerFrame == 0)
            return std::nullopt;
        tickUs = 1e6 / (framesPerSecond * ticksPerFrame);
    } else if (division == 0) {
        return std::nullopt;
    } else {
        tickUs = kDefaultTempo / division;
    }

    std::vector<Timed> timed;
    MidiSong song;
    for (uint32_t found = 0; found < tracks && reader.has(8);) {
        const uint32_t id = reader.be(4);
        const uint32_t size = reader.be(4);
        if (!reader.has(size))
            return std::nullopt;
        const Reader chunk{reader.at, reader.at + size};
        reader.at += size;
        if (id != 0x4D54726B) // "MTrk"; other chunks are skipped, as the format allows
            continue;
        ++found;
        if (!readTrack(chunk, timed, song.sysex))
            return std::nullopt;
    }
    // Tracks merge by time; at the same tick the earlier track goes first.
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) { return a.tick < b.tick; });

    double at = 0;
    uint64_t tick = 0;
    bool cut = false;
    for (const Timed& t : timed) {
        at += double(t.tick - tick) * tickUs;
        tick = t.tick;
        if (at > double(maxLength)) {
            cut = true;
            break;
        }
        song.length = std::max(song.length, int64_t(at));
        if (t.kind == Kind::Tempo && !smpte)
            tickUs = double(t.tempo) / division;
        if (t.kind != Kind::Message)
            continue;
        song.events.push_back(t.event);
        song.events.back().at = int64_t(at);
    }
    if (cut)
        song.length = maxLength;
    if (std::none_of(song.events.begin(), song.events.end(), [](const MidiEvent& e) { return e.status < 0xF0; }))
        return std::nullopt;
    return song;
}

} // namespace tarvelo
