// midi_bytes.h: MIDI files put together from hex event bytes, for the sound tests and benches.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <initializer_list>

namespace tarvelo {

inline QByteArray BigEndian32(quint32 value)
{
    return QByteArray::fromHex(QByteArray::number(value, 16).rightJustified(8, '0'));
}

inline QByteArray LittleEndian32(quint32 value)
{
    QByteArray out = BigEndian32(value);
    std::reverse(out.begin(), out.end());
    return out;
}

// A chunk: its four-letter id, its size, its body.
inline QByteArray MidiChunk(const char* id, const QByteArray& body)
{
    return QByteArray(id) + BigEndian32(quint32(body.size())) + body;
}

// A Standard MIDI File of format 1 whose tracks are given as hex text of their events.
inline QByteArray MidiFile(quint16 division, std::initializer_list<const char*> tracks)
{
    QByteArray header = QByteArray::fromHex("0001");
    header += char(tracks.size() >> 8);
    header += char(tracks.size() & 0xff);
    header += char(division >> 8);
    header += char(division & 0xff);
    QByteArray file = MidiChunk("MThd", header);
    for (const char* track : tracks)
        file += MidiChunk("MTrk", QByteArray::fromHex(track));
    return file;
}

// A RIFF "RMID" file around the MIDI file; `before` is put in front of its data chunk.
inline QByteArray RmidFile(const QByteArray& smf, const QByteArray& before = {})
{
    QByteArray data = before + "data" + LittleEndian32(quint32(smf.size())) + smf;
    if (smf.size() % 2)
        data += '\0';
    return "RIFF" + LittleEndian32(quint32(4 + data.size())) + "RMID" + data;
}

// A quarter of a second of A4 on the piano, loud, at 120 beats a minute.
inline QByteArray MidiNote()
{
    return MidiFile(0xC0, {"00C000"        // piano
                           "00903964"      // note on, A4
                           "60803900"      // 96 ticks later, note off
                           "00FF2F00"});   // end of track
}

// The same note, then a delta time of 2^28 - 1 ticks (days at this tempo) before a second note:
// a pause that the song claims.
inline QByteArray MidiHugePause()
{
    return MidiFile(0xC0, {"00C000" "00903964" "60803900"
                           "FFFFFF7F903E64" // after the pause, note on, B4
                           "00FF2F00"});
}

} // namespace tarvelo
