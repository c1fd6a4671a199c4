// fuzz_fare_file.cpp: libFuzzer entry for the fare data file reader and the CSV dump built on it;
// whatever dumps must pack back into the very bytes of its records.
#include "fare/fare_file.h"
#include "fare/route_csv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    // The first byte also picks a start section, so that every check order is reached.
    const int sectionNo = size > 0 ? data[0] % 302 : 1;
    const tarvelo::ParsedFareFile parsed = tarvelo::ParseFareFile(bytes, sectionNo);
    for (const tarvelo::FareRecordView& r : parsed.records)
        (void)r.Value(tarvelo::kFareColumns);
    const tarvelo::RouteCsvResult dumped = tarvelo::DumpRouteCsv(bytes);
    if (!dumped.error.isEmpty())
        return 0;
    // Bytes after the last record are no part of the route.
    const tarvelo::ParsedFareFile route = tarvelo::ParseFareFile(bytes, 1);
    const qsizetype end = route.records.back().values + 2 * tarvelo::kFareColumns - bytes.data();
    if (tarvelo::PackRouteCsv(dumped.bytes).bytes != bytes.first(end))
        std::abort();
    return 0;
}
