// fuzz_fare_file.cpp: libFuzzer entry for the fare data file reader and the CSV dump built on it.
#include "fare/fare_file.h"
#include "fare/route_csv.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    // The first byte also picks a start section, so that every check order is reached.
    const int sectionNo = size > 0 ? data[0] % 302 : 1;
    const tarvelo::ParsedFareFile parsed = tarvelo::ParseFareFile(bytes, sectionNo);
    for (const tarvelo::FareRecordView& r : parsed.records)
        (void)r.Value(tarvelo::kFareColumns);
    (void)tarvelo::DumpRouteCsv(bytes);
    return 0;
}
