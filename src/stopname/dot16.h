// dot16.h: DrawDot16, one unit of a stop name turned into 16 × 16 dots on the strip.
#pragma once

#include "common/colour.h"

#include <QImage>
#include <QString>

namespace tarvelo::stopname {

struct DotStyle {
    Colour foreColor;
    int fontMode;
    bool fontBold;
};

// Draws strText into the scratch cell (cleared first) and lights one strip dot in foreColor
// for every black pixel of it, at logical pixel (X + 2i, Y + 2j), or at (X + 2j, Y + 2i) for a
// unit whose vertical form is its horizontal form mirrored. At ratio 1 a dot is that one pixel;
// at the strip's higher ratios a round LED dot (see led_dot.h). Dots outside the strip are dropped.
void DrawDot16(QImage& strip, QImage& scratch, int X, int Y, const QString& strText, const DotStyle& style);

} // namespace tarvelo::stopname
