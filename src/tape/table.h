// table.h: the announcement script and the reading of an announcement file's bytes.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvelo {

// One line of the announcement file.
struct TapeEntry {
    QString Text;     // what is spoken
    int16_t Link = 0; // 1: stepping onto this entry also steps the fare display
    int16_t Flag = 0; // 1..3 choose a pre-announcement sound
};

// What reading a file's bytes gives: the line count and the entries 1..lineCount (held at
// 0..lineCount-1). When a record cannot be read, failedRecord names it (1-based); entries
// before it are filled, the fields of it read so far are kept and the rest stay empty.
struct TapeRead {
    int lineCount = 0;
    std::vector<TapeEntry> entries;
    int failedRecord = 0;
    bool ok() const { return failedRecord == 0; }
};

// Reads an announcement file held in memory: CP932 text, lines ended by CR LF (a lone LF or
// CR ends a line too), one record of three comma-separated fields per line, Text, Link, Flag.
// A final line end adds no line; a blank line is an entry of its own with empty text and
// zeros, so that line k stays entry k. A record fails on a number that is not a whole
// number in the 16-bit range, or on more than three fields (the record would run into the
// next line's).
TapeRead ReadTapeFile(std::string_view bytes);

} // namespace tarvelo
