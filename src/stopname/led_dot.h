// led_dot.h: one lit dot of the strip in device pixels: a single pixel at ratio 1, a round LED dot above.
#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

namespace tarvelo::stopname {

class LedDot {
public:
    explicit LedDot(qreal ratio);

    qreal ratio() const { return ratio_; }
    // Device pixels across the dot.
    int size() const { return size_; }

    // Lights the dot of logical pixel (x, y) on an RGB32 strip of this ratio: fully covered
    // pixels take the colour exactly, the rim blends with what lies below, pixels outside the
    // strip are dropped.
    void stamp(QImage& strip, int x, int y, QRgb colour) const;

private:
    qreal ratio_;
    int size_;
    std::vector<unsigned char> coverage_; // size_ × size_, row by row
};

// The dot of a ratio, made once.
const LedDot& LedDotFor(qreal ratio);

} // namespace tarvelo::stopname
