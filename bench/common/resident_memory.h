// resident_memory.h: the resident memory of a process and its peak, read from /proc, for the benchmarks of memory.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace tarvelo {

// A field of /proc/self/status in bytes: "VmRSS:" now, "VmHWM:" at its peak since the last reset;
// or of another process's file of the same form (its status, its smaps_rollup). 0 when it has none.
inline int64_t StatusBytes(const char* field, const std::string& file = "/proc/self/status")
{
    std::ifstream status(file);
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::string(field).size())) * 1024;
    }
    return 0;
}

inline int64_t ResidentBytes()
{
    return StatusBytes("VmRSS:");
}

inline int64_t PeakResidentBytes()
{
    return StatusBytes("VmHWM:");
}

// From here on the peak counts from the memory resident now.
inline void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace tarvelo
