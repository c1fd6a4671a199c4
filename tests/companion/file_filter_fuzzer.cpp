// file_filter_fuzzer.cpp: any filter list closed by its double NUL is read without reading past it.
#include "companion/file_filter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The list as the program hands it over: whatever bytes, then the closing double NUL.
    std::vector<char> filter(data, data + size);
    filter.push_back('\0');
    filter.push_back('\0');
    companion::parseFileFilter(filter.data());
    return 0;
}
