// fuzz_announcement_file.cpp: any bytes read as an announcement file give a table as long as its lines.
#include "sound/tape_table.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tarvelo::TapeRead read = tarvelo::ReadTapeFile({reinterpret_cast<const char*>(data), size});
    if (int(read.entries.size()) != read.lineCount || read.failedRecord < 0 || read.failedRecord > read.lineCount)
        std::abort();
    return 0;
}
