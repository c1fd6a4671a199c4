// dot_ratio_test.cpp: the strip's dots at ratios 1.5 to 3: round LEDs at the same pitch, not enlarged squares.
#include "stopname/dot16.h"

#include "common/device_pixels.h"
#include "stopname/glyph_cell.h"
#include "strip_dots.h"

#include <gtest/gtest.h>

namespace tarvelo::stopname {
namespace {

constexpr Colour kBack = 0x404040;
constexpr Colour kFore = 0x80C0FF;

QImage stripWithStation(qreal ratio)
{
    QImage strip = DeviceImage({37, 192}, ratio);
    strip.fill(toQColor(kBack));
    QImage scratch = blankScratchCell();
    DrawDot16(strip, scratch, 2, 80, QStringLiteral("駅"), {kFore, 0, false});
    return strip;
}

// Every dot of ratio 1 becomes a square of `size` device pixels starting at its logical pixel's
// own device pixel; in a round dot the corners of that square are only partly lit.
TEST(DotsAtRatios, EachDotIsOneLedAtTheSamePitch)
{
    const struct {
        qreal ratio;
        int size;
        bool round;
    } cases[] = {{1.5, 2, false}, {2, 3, true}, {3, 4, true}};
    const std::vector<QPoint> dots = test::dotsOf(stripWithStation(1), kBack);
    ASSERT_GT(dots.size(), 30u);
    const QRgb back = toQRgb(kBack), fore = toQRgb(kFore);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
        const QImage strip = stripWithStation(c.ratio);
        ASSERT_EQ(strip.size(), QSize(37, 192) * c.ratio);
        QRegion lit;
        for (const QPoint& dot : dots) {
            const QRect box(dot * c.ratio, QSize(c.size, c.size));
            lit += box;
            const QPoint middle = box.topLeft() + QPoint(c.size / 2, c.size / 2);
            EXPECT_EQ(strip.pixel(middle), fore) << dot.x() << "," << dot.y();
            for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
                const QRgb px = strip.pixel(corner);
                if (c.round) {
                    EXPECT_TRUE(px != fore && px != back && qBlue(px) < qBlue(strip.pixel(middle)))
                        << "corner " << corner.x() << "," << corner.y();
                } else {
                    EXPECT_EQ(px, fore) << "corner " << corner.x() << "," << corner.y();
                }
            }
        }
        // Nothing is lit outside the dots: neighbours stay apart, as on the ratio-1 lattice.
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                ASSERT_TRUE(lit.contains(QPoint(x, y)) || strip.pixel(x, y) == back) << x << "," << y;
    }
}

} // namespace
} // namespace tarvelo::stopname
