// fuzz_route_csv.cpp: libFuzzer entry for the route CSV reader; whatever it packs must dump and pack back the same.
#include "fare/route_csv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tarvelo::RouteCsvResult packed = tarvelo::PackRouteCsv(QByteArrayView(data, qsizetype(size)));
    if (!packed.error.isEmpty())
        return 0;
    const tarvelo::RouteCsvResult dumped = tarvelo::DumpRouteCsv(packed.bytes);
    if (!dumped.error.isEmpty() || tarvelo::PackRouteCsv(dumped.bytes).bytes != packed.bytes)
        std::abort();
    return 0;
}
