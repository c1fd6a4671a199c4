// fuzz_stop_name.cpp: libFuzzer entry for laying out and drawing a stop name read from a fare file's bytes.
#include "common/cp932.h"
#include "common/device_pixels.h"
#include "stopname/chimei_layout.h"
#include "stopname/dot16.h"
#include "stopname/glyph_cell.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Characters the bitmap faces lack are drawn with Qt's fonts, which need the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A stop name as the fare file gives it: CP932 bytes, here capped at a long name's worth.
    const std::size_t n = std::min<std::size_t>(size, 256);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(n));
    const QStringList units = tarvelo::stopname::chimeiUnits(tarvelo::fromCp932(bytes));
    const int mode = n > 0 ? data[0] % 4 : 2;
    const auto layout = tarvelo::stopname::chimeiLayout(int(units.size()), mode);
    // On screens of the usual ratios, so that dots at the strip's edges are clipped at each.
    constexpr qreal kRatios[] = {1, 1.5, 2, 3};
    QImage strip = tarvelo::DeviceImage({37, layout.stripHeight}, kRatios[n > 1 ? data[1] % 4 : 0]);
    strip.fill(Qt::gray);
    QImage scratch = tarvelo::stopname::blankScratchCell();
    for (int k = 1; k <= int(units.size()); ++k)
        tarvelo::stopname::DrawDot16(strip, scratch, 2, layout.glyphTop(k), units[k - 1], {0x80C0FF, mode - 1, k % 2 == 0});
    // The cell drawing also meets raw bytes: lone lead bytes, vendor rows, control bytes.
    tarvelo::stopname::drawUnitInCell(scratch, bytes.left(4), tarvelo::stopname::ChimeiFace::Mincho, false, 0, 0);
    return 0;
}
