// strip_dots.h: reading the dots back from a strip image, for the tests of the stop-name strip.
#pragma once

#include "common/colour.h"

#include <QImage>
#include <QPoint>
#include <array>
#include <vector>

namespace tarvelo::stopname::test {

// Every pixel of the image that is not the background colour.
inline std::vector<QPoint> dotsOf(const QImage& strip, Colour back)
{
    const QRgb backRgb = toQColor(back).rgb();
    std::vector<QPoint> dots;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            if (strip.pixel(x, y) != backRgb)
                dots.emplace_back(x, y);
    return dots;
}

// The 16 × 16 dot pattern of the unit whose area starts at (X, Y): grid[i][j] is the dot
// at (X + 2i, Y + 2j), i across and j down.
using DotGrid = std::array<std::array<bool, 16>, 16>;

inline DotGrid gridAt(const QImage& strip, int X, int Y, Colour back)
{
    const QRgb backRgb = toQColor(back).rgb();
    DotGrid grid{};
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j)
            grid[i][j] = strip.valid(X + 2 * i, Y + 2 * j) && strip.pixel(X + 2 * i, Y + 2 * j) != backRgb;
    return grid;
}

inline int dotCount(const DotGrid& grid)
{
    int n = 0;
    for (const auto& column : grid)
        for (bool dot : column)
            n += dot;
    return n;
}

} // namespace tarvelo::stopname::test
