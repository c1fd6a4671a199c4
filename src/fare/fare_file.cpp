// fare_file.cpp: reading and writing the fare data file's records (little-endian, no padding).
#include "fare/fare_file.h"

#include <algorithm>

namespace tarvelo {
namespace {

// Low byte first, the order readU16 expects: 301 (0x012D) becomes 2D 01, and a signed -1 cast by
// the caller becomes FF FF.
void appendU16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

} // namespace

ParsedFareFile ParseFareFile(QByteArrayView bytes, int sectionNo)
{
    std::vector<FareRecordView> records;
    if (bytes.size() >= 2) {
        // The declared count is only a hint for the reservation, which is capped by how many
        // 304-byte fixed parts fit after it, so a short file declaring 301 records reserves
        // little.
        const int count = std::int16_t(fare_file_detail::readU16(bytes.data()));
        if (count > 0 && count <= kMaxFareRecords)
            records.reserve(size_t(std::min<qsizetype>(count, (bytes.size() - 2) / kFareRecordFixedSize)));
    }
    ParsedFareFile parsed = WalkFareFile(bytes, sectionNo, [&](const FareRecordView& record) { records.push_back(record); });
    // Records taken before a truncation are dropped here; those kept are views into the caller's
    // buffer, which must outlive them.
    if (parsed.fault == FareFileFault::None)
        parsed.records = std::move(records);
    return parsed;
}

int CountWholeFareRecords(QByteArrayView bytes, int count)
{
    if (bytes.size() < 2)
        return 0;
    const char* p = bytes.data() + 2;
    const char* const end = bytes.data() + bytes.size();
    int whole = 0;
    // On failure readRecord leaves p where it was, so the walk ends at the first incomplete
    // record; a negative count gives 0.
    for (FareRecordView record; whole < count && fare_file_detail::readRecord(p, end, record);)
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
