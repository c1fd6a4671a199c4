// fuzz_jtalk_trace.cpp: any bytes read as Open JTalk's trace give a reading or none, without crashing.
#include "speech/reading/jtalk_trace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view trace(reinterpret_cast<const char*>(data), size);
    const std::optional<QString> reading = tarvelo::JTalkTraceReading(trace);
    if (reading && trace.find("[Text analysis result]") == std::string_view::npos)
        std::abort();
    return 0;
}
