// fuzz_render_digits.cpp: libFuzzer entry drawing cells from arbitrary, unfolded settings and values.
#include "digit/digit_render.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

struct Reader {
    const std::uint8_t* data;
    std::size_t size;

    template <typename T>
    T take()
    {
        T v{};
        const std::size_t n = std::min(sizeof(T), size);
        std::memcpy(&v, data, n);
        data += n;
        size -= n;
        return v;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader in{data, size};
    DigitRenderParams p;
    p.Keta = in.take<qint16>();
    p.DegitSize = in.take<qint16>();
    p.DegitStyle = in.take<qint16>();
    p.ZeroMode = in.take<qint16>();
    p.FillZero = qint16(in.take<qint16>() % 64); // the fill length only costs time, not safety
    p.Shift = qint16(in.take<qint16>() % 64);
    p.CharExtra = in.take<std::int8_t>();
    p.DigitBold = in.take<std::uint8_t>() & 1;
    const int width = in.take<std::uint8_t>();
    const int height = in.take<std::uint8_t>() % 64;
    // The ratios of real screens; a few, so that the glyph caches stay small.
    constexpr qreal kRatios[] = {1, 1.25, 1.5, 2, 3, 0.5};
    const qreal ratio = kRatios[in.take<std::uint8_t>() % std::size(kRatios)];
    switch (in.take<std::uint8_t>() % 5) {
    case 0: p.Value = DigitValue(); break;
    case 1: p.Value = in.take<qint16>(); break;
    case 2: p.Value = in.take<qint32>(); break;
    case 3: p.Value = in.take<double>(); break;
    default: p.Value = QString::fromUtf8(reinterpret_cast<const char*>(in.data), qsizetype(in.size)); break;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    RenderDigits(image, p);
    return 0;
}
