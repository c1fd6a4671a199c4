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

// An opaque colour laid over `below` with a coverage of alpha (0..255), as an edge pixel shows it.
inline QRgb blendOver(QRgb below, QRgb colour, int alpha)
{
    const auto mix = [alpha](int b, int c) { return (c * alpha + b * (255 - alpha) + 127) / 255; };
    return qRgb(mix(qRed(below), qRed(colour)), mix(qGreen(below), qGreen(colour)), mix(qBlue(below), qBlue(colour)));
}

inline Colour fromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace tarvelo
