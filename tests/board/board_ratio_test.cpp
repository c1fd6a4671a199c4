// board_ratio_test.cpp: the board at ratio 1 as it always was, and its built-in panel drawn sharp at 1.5 to 3.
#include "board_picture.h"

#include "board/board_layout.h"
#include "board/panel_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tarvelo::board {
namespace {

using Runs = std::vector<std::pair<QRgb, int>>; // colour, length

// The runs of equal pixels along `length` pixels from `from` in steps of `step`.
Runs runsAlong(const QImage& image, QPoint from, QPoint step, int length)
{
    Runs runs;
    for (QPoint at = from; length-- > 0; at += step) {
        const QRgb px = image.pixel(at);
        if (runs.empty() || runs.back().first != px)
            runs.emplace_back(px, 0);
        ++runs.back().second;
    }
    return runs;
}

TEST(BoardRatio, RatioOneIsTheBoardAsItWasDrawnBefore)
{
    const QImage before(qEnvironmentVariable("TARVELO_SOURCE_DIR") + QStringLiteral("/tests/board/golden/board-1x.png"));
    ASSERT_FALSE(before.isNull());
    const QImage now = test::BoardAtAStop().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(now.size(), before.size());
    int differing = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            differing += now.pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Across the grid and the frame's edge the panel's lines keep their colours exactly: the same
// runs as at ratio 1, each as long as the ratio makes it, with no blended pixel at any edge.
TEST(BoardRatio, PanelLinesHaveSharpEdges)
{
    const QImage one = DrawPanelFace(1);
    const int left = kColumnTable[0].labelX, right = kColumnTable[kColumns - 1].labelX + kLabelSize.width();
    const int top = kRowTable[0].labelY, bottom = kRowTable[kRows - 1].cellY + kCellSize.height();
    const struct {
        const char* what;
        QPoint from, step;
        int length; // logical pixels
    } lines[] = {
        {"across the label bands of row 3", {left, kRowTable[2].labelY + 2}, {1, 0}, right - left},
        {"down a gap between columns", {kColumnTable[4].cellX - 2, top}, {0, 1}, bottom - top},
        {"down through the frame's two edge lines", {200, 0}, {0, 1}, 2},
    };
    for (const qreal ratio : {1.5, 2.0, 3.0}) {
        const QImage face = DrawPanelFace(ratio);
        ASSERT_EQ(face.size(), QSize(736, 307) * ratio);
        ASSERT_EQ(face.devicePixelRatio(), ratio);
        for (const auto& line : lines) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " " << line.what);
            const Runs expected = runsAlong(one, line.from, line.step, line.length);
            const Runs drawn = runsAlong(face, line.from * ratio, line.step, qRound(line.length * ratio));
            ASSERT_GT(expected.size(), 1u);
            ASSERT_EQ(drawn.size(), expected.size());
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_EQ(drawn[i].first, expected[i].first) << "run " << i;
                // Exactly scaled at whole ratios, to within a pixel at fractional ones.
                EXPECT_LT(std::abs(drawn[i].second - expected[i].second * ratio), 1.0) << "run " << i;
            }
        }
    }
}

// Every position's field shows its four unlit eights in its own place at the whole ratios, where one
// field is drawn for all, and drawn sharp: each square of ratio × ratio device pixels averages to
// the pixel ratio 1 has there, give or take the smoothing of the segments' edges, and the squares
// along those edges are not each of one colour, as they would be in a field drawn at ratio 1 and
// enlarged.
TEST(BoardRatio, EveryFieldShowsItsUnlitEightsInPlaceAndSharp)
{
    const QImage one = DrawPanelFace(1);
    for (const int ratio : {2, 3}) {
        const QImage face = DrawPanelFace(ratio);
        for (int k = 1; k <= kCellCount; ++k) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " position " << k);
            const QRect field = cellRect(k);
            double difference = 0;
            int mixed = 0;
            for (int y = field.top(); y <= field.bottom(); ++y) {
                for (int x = field.left(); x <= field.right(); ++x) {
                    int sum = 0, least = 255, most = 0;
                    for (int dy = 0; dy < ratio; ++dy) {
                        for (int dx = 0; dx < ratio; ++dx) {
                            const int red = qRed(face.pixel(x * ratio + dx, y * ratio + dy));
                            sum += red;
                            least = std::min(least, red);
                            most = std::max(most, red);
                        }
                    }
                    difference += std::abs(sum / double(ratio * ratio) - qRed(one.pixel(x, y)));
                    mixed += most != least;
                }
            }
            EXPECT_LT(difference / (field.width() * field.height()), 1.0);
            EXPECT_GT(mixed, 50);
        }
    }
}

} // namespace
} // namespace tarvelo::board
