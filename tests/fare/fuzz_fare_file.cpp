// fuzz_fare_file.cpp: libFuzzer entry for the fare data file reader, the fare table that keeps its
// records and the CSV dump built on it; whatever dumps must pack back into the very bytes of its records.
#include "fare/fare_file.h"
#include "fare/fare_table.h"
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
    if (parsed.fault == tarvelo::FareFileFault::None) {
        // The table reads each row where the file (or its copy without the bytes after the
        // records) holds it.
        const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
        const tarvelo::ParsedFareFile own = tarvelo::ParseFareFile(file, sectionNo);
        tarvelo::FareTable table;
        table.SetFareRows(file, own.records);
        for (size_t i = 0; i < own.records.size(); ++i) {
            const tarvelo::FareRow& row = table[int(i) + 1];
            if (row.TicketNo != own.records[i].TicketNo || row.Values[1] != own.records[i].Value(1)
                || row.Values[tarvelo::kFareColumns] != own.records[i].Value(tarvelo::kFareColumns))
                std::abort();
        }
    }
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
