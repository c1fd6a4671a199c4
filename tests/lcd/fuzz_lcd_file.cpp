// fuzz_lcd_file.cpp: libFuzzer entry for the LCD data file reader; whatever it reads must write and read back the same.
#include "lcd/lcd_extra.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tarvelo::lcd::LcdExtraRead read = tarvelo::lcd::ReadLcdExtra(QByteArrayView(data, qsizetype(size)));
    if (!read.extra)
        return 0;
    const QByteArray written = tarvelo::lcd::WriteLcdExtra(*read.extra);
    const tarvelo::lcd::LcdExtraRead again = tarvelo::lcd::ReadLcdExtra(written);
    if (!again.extra || *again.extra != *read.extra || tarvelo::lcd::WriteLcdExtra(*again.extra) != written)
        std::abort();
    return 0;
}
