// fare_file.h: the fare data file's byte layout, read from a buffer in one pass and written back.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvelo {

constexpr int kFareColumns = 150;
constexpr int kMaxFareRecords = 301;
// Length prefix, ticket number and the data columns; the name adds its own length.
constexpr qsizetype kFareRecordFixedSize = 2 + 2 + 2 * kFareColumns;
// The most a fare data file can hold that matters: the count and 301 records with the longest names.
constexpr qsizetype kMaxFareFileSize = 2 + kMaxFareRecords * (kFareRecordFixedSize + 0xFFFF);

// Why a fare data file cannot be taken, in the order the checks run.
enum class FareFileFault {
    None,
    ZeroCount,        // no records (also a file too short to hold its count)
    SectionBeyondCount, // no stop after the start section, or a negative count
    CountOutOfRange,  // more records than the table has rows
    Truncated,        // the file ends inside a declared record
};

// Data column 1..150 of the 150 little-endian 16-bit values at `values`.
inline std::int16_t ReadFareValue(const void* values, int column)
{
    const auto* p = static_cast<const unsigned char*>(values) + 2 * (column - 1);
    return std::int16_t(p[0] | (p[1] << 8));
}

// One record as it lies in the buffer; valid while the buffer lives.
struct FareRecordView {
    QByteArrayView Name; // CP932 bytes
    std::int16_t TicketNo = 0;
    const char* values = nullptr; // 150 little-endian 16-bit values

    // Column 1..150.
    std::int16_t Value(int column) const { return ReadFareValue(values, column); }
};

struct ParsedFareFile {
    FareFileFault fault = FareFileFault::None;
    int recordCount = 0;      // as declared in the file
    int truncatedRecord = 0;  // 1-based record the file ends in, for Truncated
    std::vector<FareRecordView> records; // empty unless fault is None
};

namespace fare_file_detail {

inline std::uint16_t readU16(const char* p)
{
    return std::uint16_t(std::uint8_t(p[0]) | (std::uint8_t(p[1]) << 8));
}

// The record at p when the buffer holds all of it, p then moving past it.
inline bool readRecord(const char*& p, const char* end, FareRecordView& record)
{
    const qsizetype nameLength = end - p >= 2 ? readU16(p) : 0;
    if (end - p < kFareRecordFixedSize + nameLength)
        return false;
    record.Name = QByteArrayView(p + 2, nameLength);
    p += 2 + nameLength;
    record.TicketNo = std::int16_t(readU16(p));
    record.values = p + 2;
    p += 2 + 2 * kFareColumns;
    return true;
}

} // namespace fare_file_detail

// Reads a whole fare data file held in memory, checking it against the start section, and hands
// each whole record to take(record) in file order as it goes. A file that ends inside a record has
// had the records before it taken: the fault says not to keep them. Never reads outside the buffer.
template <class Take>
ParsedFareFile WalkFareFile(QByteArrayView bytes, int sectionNo, Take take)
{
    using namespace fare_file_detail;
    ParsedFareFile parsed;
    // A file too short to hold its count has no records registered.
    if (bytes.size() < 2) {
        parsed.fault = FareFileFault::ZeroCount;
        return parsed;
    }
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    const int count = std::int16_t(readU16(p));
    p += 2;
    parsed.recordCount = count;
    if (count == 0) {
        parsed.fault = FareFileFault::ZeroCount;
        return parsed;
    }
    // The start section must have a stop after it; a negative count lands here too.
    if (count < 1 || count - 1 < sectionNo) {
        parsed.fault = FareFileFault::SectionBeyondCount;
        return parsed;
    }
    if (count > kMaxFareRecords) {
        parsed.fault = FareFileFault::CountOutOfRange;
        return parsed;
    }
    for (int i = 1; i <= count; ++i) {
        FareRecordView record;
        if (!readRecord(p, end, record)) {
            parsed.fault = FareFileFault::Truncated;
            parsed.truncatedRecord = i;
            return parsed;
        }
        take(record);
    }
    return parsed;
}

// WalkFareFile keeping the records. Never reserves more than the buffer can hold.
ParsedFareFile ParseFareFile(QByteArrayView bytes, int sectionNo);

// How many records, of at most `count`, follow the count whole, walked as ParseFareFile walks
// them but whatever the count says: tells a route with too many stops from bytes that are no
// fare data file at all.
int CountWholeFareRecords(QByteArrayView bytes, int count);

// One record to be written: the name already in CP932, at most 65535 bytes.
struct FareRecord {
    QByteArray Name;
    std::int16_t TicketNo = 0;
    std::array<std::int16_t, kFareColumns> Values{}; // Values[0] is column 1
};

// The bytes of a fare data file holding these records, at most 301 of them.
QByteArray WriteFareFile(std::span<const FareRecord> records);

} // namespace tarvelo
