// led_dot.cpp: the coverage of a round dot at a pixel ratio, and stamping it onto the strip.
#include "stopname/led_dot.h"

#include "common/colour.h"
#include "common/device_pixels.h"

#include <QPainter>

#include <algorithm>
#include <memory>

namespace tarvelo::stopname {
namespace {

// An LED fills seven tenths of the dot pitch (two logical pixels), which at ratio 1 leaves the
// one pixel of the strip as it has always been drawn.
constexpr double kDiameterPerRatio = 1.4;
// A dot of one or two device pixels cannot show its roundness: it fills its square.
constexpr int kSmallestRound = 3;

} // namespace

LedDot::LedDot(qreal ratio)
    : ratio_(ratio), size_(std::max(1, ToDevice(kDiameterPerRatio, ratio))), coverage_(std::size_t(size_ * size_), 255)
{
    if (size_ < kSmallestRound)
        return;
    QImage disc(size_, size_, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(0, 0, size_, size_));
    painter.end();
    for (int v = 0; v < size_; ++v)
        for (int u = 0; u < size_; ++u)
            coverage_[std::size_t(v * size_ + u)] = static_cast<unsigned char>(qAlpha(disc.pixel(u, v)));
}

void LedDot::stamp(QImage& strip, int x, int y, QRgb colour) const
{
    // The dot is centred where the middle of the logical pixel falls.
    const double inset = double(size_) / (2 * ratio_);
    const int left = ToDevice(x + 0.5 - inset, ratio_);
    const int top = ToDevice(y + 0.5 - inset, ratio_);
    for (int v = 0; v < size_; ++v) {
        for (int u = 0; u < size_; ++u) {
            const int a = coverage_[std::size_t(v * size_ + u)];
            if (a == 0 || !strip.valid(left + u, top + v))
                continue;
            strip.setPixel(left + u, top + v, blendOver(strip.pixel(left + u, top + v), colour, a));
        }
    }
}

const LedDot& LedDotFor(qreal ratio)
{
    // Made on the user-interface thread that draws the strip; a run sees one or two ratios.
    static std::unique_ptr<LedDot> last;
    if (!last || last->ratio() != ratio)
        last = std::make_unique<LedDot>(ratio);
    return *last;
}

} // namespace tarvelo::stopname
