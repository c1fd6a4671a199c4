// colour.h: the system's colour value, 0x00BBGGRR with red in the low byte, and its QColor form.
#pragma once

#include <QColor>
#include <cstdint>

namespace tarvelo {

using Colour = std::uint32_t;

constexpr Colour RGB(int r, int g, int b)
{
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}

// The high byte carries no meaning and is ignored.
inline QColor toQColor(Colour c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The pixel value of an opaque RGB32 image, for code that writes pixels directly.
inline QRgb toQRgb(Colour c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline Colour fromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace tarvelo
