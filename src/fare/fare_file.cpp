// fare_file.cpp: reading and writing the fare data file's records (little-endian, no padding).
#include "fare/fare_file.h"

#include <algorithm>

namespace tarvelo {
namespace {

std::uint16_t readU16(const char* p)
{
    return std::uint16_t(std::uint8_t(p[0]) | (std::uint8_t(p[1]) << 8));
}

void appendU16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

// The record at p when the buffer holds all of it, p then moving past it.
bool readRecord(const char*& p, const char* end, FareRecordView& record)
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

} // namespace

ParsedFareFile ParseFareFile(QByteArrayView bytes, int sectionNo)
{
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
    parsed.records.reserve(size_t(std::min<qsizetype>(count, (end - p) / kFareRecordFixedSize)));
    for (int i = 1; i <= count; ++i) {
        FareRecordView record;
        if (!readRecord(p, end, record)) {
            parsed.fault = FareFileFault::Truncated;
            parsed.truncatedRecord = i;
            parsed.records.clear();
            return parsed;
        }
        parsed.records.push_back(record);
    }
    return parsed;
}

int CountWholeFareRecords(QByteArrayView bytes, int count)
{
    if (bytes.size() < 2)
        return 0;
    const char* p = bytes.data() + 2;
    const char* const end = bytes.data() + bytes.size();
    int whole = 0;
    for (FareRecordView record; whole < count && readRecord(p, end, record);)
        ++whole;
    return whole;
}

QByteArray WriteFareFile(std::span<const FareRecord> records)
{
    QByteArray out;
    qsizetype size = 2;
    for (const FareRecord& r : records)
        size += kFareRecordFixedSize + r.Name.size();
    out.reserve(size);
    appendU16(out, std::uint16_t(records.size()));
    for (const FareRecord& r : records) {
        appendU16(out, std::uint16_t(r.Name.size()));
        out.append(r.Name);
        appendU16(out, std::uint16_t(r.TicketNo));
        for (std::int16_t v : r.Values)
            appendU16(out, std::uint16_t(v));
    }
    return out;
}

} // namespace tarvelo
