// digit_ratio_test.cpp: cells drawn in the device pixels of screens scaled by 1.25 to 3, and ratio 1 as it always was.
#include "cell_reader.h"
#include "face_sheet.h"

#include "digit/digit_render.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr qreal kRatios[] = {1.25, 1.5, 2, 3};

// Every pixel of the ratio-1 picture as a square of ratio × ratio: today's enlarged look.
QImage enlarged(const QImage& image, int ratio)
{
    return image.scaled(image.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The lit run on a line across segment s through its middle, and whether the pixels just beyond
// both of its edges are exactly the background (a blurred edge would show a mixed colour there).
struct Across {
    int thickness = 0;
    bool clean = true;
};

Across across(const QImage& image, const DigitRenderParams& p, int position, Segment s, qreal ratio)
{
    const QPoint centre = SegmentPixel(p, position, s, ratio);
    const QPoint step = s == Segment::a || s == Segment::g || s == Segment::d ? QPoint(0, 1) : QPoint(1, 0);
    const auto lit = [&](QPoint at) { return image.valid(at) && IsColour(image.pixel(at), p.DegitForeColor); };
    QPoint first = centre, last = centre;
    while (lit(first - step))
        first -= step;
    while (lit(last + step))
        last += step;
    Across a;
    a.thickness = lit(centre) ? (step.x() ? last.x() - first.x() : last.y() - first.y()) + 1 : 0;
    for (const QPoint beyond : {first - step, last + step})
        a.clean = a.clean && (!image.valid(beyond) || IsColour(image.pixel(beyond), p.BackColor));
    return a;
}

TEST(RenderDigitsAtRatios, RatioOneDrawsEveryFaceAsBefore)
{
    const QImage before(qEnvironmentVariable("TARVELO_SOURCE_DIR") + QStringLiteral("/tests/digit/golden/faces-1x.png"));
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(digit_test::FaceSheet(1) == before.convertToFormat(QImage::Format_RGB32));
}

TEST(RenderDigitsAtRatios, ValuesReadBackInEveryFaceAndSize)
{
    struct Case {
        DigitValue value;
        qint16 keta;
        const char* positions;
    };
    const Case cases[] = {{"8888", 4, "8888"}, {-123, 4, "-123"}, {905, 3, "905"}, {7, 2, " 7"}};
    for (const qreal ratio : kRatios)
        for (qint16 style = 0; style <= 2; ++style)
            for (qint16 size = 0; size <= 3; ++size)
                for (const Case& c : cases) {
                    DigitRenderParams p;
                    p.DegitStyle = style;
                    p.DegitSize = size;
                    p.Keta = c.keta;
                    p.Value = c.value;
                    EXPECT_EQ(ReadCell(CellImage(p, ratio), p), QString::fromLatin1(c.positions))
                        << "ratio " << ratio << " style " << style << " size " << size;
                }
}

// Straight edges lie on device pixel boundaries: across the middle of a segment there are only
// lit and background pixels, and every segment of every position is equally thick, within a
// pixel of the ratio-1 thickness scaled.
TEST(RenderDigitsAtRatios, StraightEdgesFallOnWholeDevicePixels)
{
    for (qint16 style = 0; style <= 2; ++style)
        for (qint16 size = 0; size <= 3; ++size) {
            DigitRenderParams p;
            p.DegitStyle = style;
            p.DegitSize = size;
            p.BaseForeColor = p.BackColor; // only the lit glyphs show
            p.Value = "8888";
            const int atOne = across(CellImage(p, 1), p, 0, Segment::a, 1).thickness;
            for (const qreal ratio : kRatios) {
                // The smallest rounded bars at 1.25 are round ends only, with no straight edge
                // as long as a pixel.
                if (style == 2 && size == 3 && ratio == 1.25)
                    continue;
                SCOPED_TRACE(testing::Message() << "ratio " << ratio << " style " << style << " size " << size);
                const QImage image = CellImage(p, ratio);
                std::set<int> thicknesses;
                for (int position = 0; position < 4; ++position)
                    for (int n = 0; n < kSegmentCount; ++n) {
                        const Across a = across(image, p, position, Segment(n), ratio);
                        EXPECT_TRUE(a.clean) << "position " << position << " segment " << n;
                        thicknesses.insert(a.thickness);
                    }
                ASSERT_EQ(thicknesses.size(), 1u);
                EXPECT_NEAR(*thicknesses.begin(), atOne * ratio, 1.0);
            }
        }
}

// The unsmoothed faces keep three colours only, at any ratio; none is today's enlarged look.
TEST(RenderDigitsAtRatios, DrawnAtDeviceResolutionNotEnlarged)
{
    for (qint16 style = 0; style <= 2; ++style) {
        DigitRenderParams p;
        p.DegitStyle = style;
        p.Value = -47;
        EXPECT_NE(CellImage(p, 2), enlarged(CellImage(p, 1), 2)) << "style " << style;
        EXPECT_NE(CellImage(p, 3), enlarged(CellImage(p, 1), 3)) << "style " << style;
        if (style == 2)
            continue; // the rounded face smooths its ends
        for (const qreal ratio : kRatios) {
            const QImage image = CellImage(p, ratio);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb px = image.pixel(x, y);
                    ASSERT_TRUE(IsColour(px, p.BackColor) || IsColour(px, p.BaseForeColor) ||
                                IsColour(px, p.DegitForeColor))
                        << "ratio " << ratio << " style " << style << " at " << x << "," << y;
                }
        }
    }
}

} // namespace
