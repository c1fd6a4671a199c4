// lcd_face_test.cpp: the face at a stop, in the lamp test, cleared and under each backlight, at ratio 1 and 2.
#include "lcd/lcd_face.h"

#include "lcd/lcd_glyphs.h"
#include "lcd/lcd_layout.h"

#include <QPainter>
#include <bit>
#include <gtest/gtest.h>

namespace tarvelo::lcd {
namespace {

// How many device pixels of a logical rectangle differ from the colour at its top-left corner.
int inked(const QImage& image, const QRect& logical)
{
    const qreal r = image.devicePixelRatio();
    const QRect device(QPoint(int(logical.left() * r), int(logical.top() * r)), logical.size() * r);
    const QRgb ground = image.pixel(device.topLeft());
    int count = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x)
            count += image.pixel(x, y) != ground;
    }
    return count;
}

// The grey of a logical rectangle's left edge, clear of any text.
int brightness(const QImage& image, const QRect& logical)
{
    const qreal r = image.devicePixelRatio();
    return qGray(image.pixel(int((logical.left() + 1) * r), int(logical.center().y() * r)));
}

LcdScene stopScene(int fares, bool ic)
{
    LcdScene scene;
    scene.mode = LcdMode::Stop;
    scene.stop.route = "301";
    scene.stop.destination = "東岬灯台入口";
    scene.stop.name = "中央公園";
    scene.stop.secondNames = {"Chuo Park"};
    scene.stop.hasIc = ic;
    for (int t = 1; t <= fares; ++t)
        scene.stop.fares.push_back({t, QString::number(100 + t), ic ? QString::number(90 + t) : QString(), false});
    return scene;
}

class LcdFaceAt : public ::testing::TestWithParam<qreal> {};

TEST_P(LcdFaceAt, LampTestLightsEveryPartAndClearBlanks)
{
    LcdFace face(GetParam());
    ASSERT_EQ(face.image().size(), QSize(kWidth, kHeight) * GetParam());
    LcdScene scene;
    scene.mode = LcdMode::LampTest;
    face.Draw(scene);
    for (int k = 0; k < kFaresPerPage; ++k) {
        const QRect cell = CellRect(k);
        EXPECT_GT(inked(face.image(), kCashRow.translated(cell.topLeft())), 0) << "cash " << k;
        EXPECT_GT(inked(face.image(), kIcRow.translated(cell.topLeft())), 0) << "IC " << k;
    }
    for (const QRect& part : {kStopName, kBoundaryMark, kTerminusMark, kPageMark, kRouteBadge})
        EXPECT_GT(inked(face.image(), part), 0);

    scene.mode = LcdMode::Blank;
    face.Draw(scene);
    QImage black(face.image().size(), face.image().format());
    black.fill(Qt::black);
    EXPECT_EQ(face.image(), black);
}

TEST_P(LcdFaceAt, DigitsLandOnWholeDevicePixels)
{
    LcdFace face(GetParam());
    const LcdScene scene = stopScene(1, false);
    face.Draw(scene);
    const int dot = int(kCashDot * GetParam());
    const QRect cash = kCashRow.translated(CellRect(0).topLeft());
    // "101": each dot of its glyphs a square of dot × dot device pixels, lit or not as a whole.
    int dots = 0;
    for (int digit : {1, 0, 1}) {
        for (std::uint8_t row : kDigitGlyphs[size_t(digit)])
            dots += std::popcount(row);
    }
    EXPECT_EQ(inked(face.image(), cash), dot * dot * dots);
}


TEST(LcdFace, StopShowsItsPageAndMarks)
{
    LcdFace face;
    // What the lamp test lit goes: a stop of one page shows no page mark, no marks and no IC row.
    LcdScene lamp;
    lamp.mode = LcdMode::LampTest;
    face.Draw(lamp);
    face.Draw(stopScene(3, false));
    for (const QRect& part : {kPageMark, kBoundaryMark, kTerminusMark, kIcRow.translated(CellRect(0).topLeft()),
                              CellRect(3)})
        EXPECT_EQ(inked(face.image(), part), 0) << part.x() << "," << part.y();

    LcdScene scene = stopScene(42, true);
    face.Draw(scene);
    EXPECT_GT(inked(face.image(), kPageMark), 0);
    EXPECT_EQ(inked(face.image(), kBoundaryMark), 0);
    EXPECT_EQ(inked(face.image(), kTerminusMark), 0);
    EXPECT_GT(inked(face.image(), kIcRow.translated(CellRect(29).topLeft())), 0);

    // The second page has twelve fares: the thirteenth cell is empty.
    scene.page = 1;
    const QRect turned = face.DrawTurn(scene);
    EXPECT_TRUE(turned.contains(CellRect(29)));
    EXPECT_GT(inked(face.image(), CellRect(11)), 0);
    EXPECT_EQ(inked(face.image(), CellRect(12)), 0);

    scene.stop.fareBoundary = scene.stop.terminus = true;
    face.Draw(scene);
    EXPECT_GT(inked(face.image(), kBoundaryMark), 0);
    EXPECT_GT(inked(face.image(), kTerminusMark), 0);
}

TEST(LcdFace, BacklightSetsTheBrightness)
{
    LcdFace face;
    LcdScene scene = stopScene(3, false);
    int last = -1;
    for (int mode : {0, 1, 2}) {
        scene.backlight = mode;
        face.Draw(scene);
        const int now = brightness(face.image(), kTicketBand.translated(CellRect(0).topLeft()));
        EXPECT_GT(now, last) << "mode " << mode;
        last = now;
    }
}

// The rows of a logical rectangle that hold ink, top to bottom, in device pixels.
int inkHeight(const QImage& image, const QRect& logical)
{
    const qreal r = image.devicePixelRatio();
    const QRgb ground = image.pixel(int(logical.left() * r), int(logical.top() * r));
    int top = -1;
    int bottom = -1;
    for (int y = int(logical.top() * r); y < int((logical.bottom() + 1) * r); ++y) {
        for (int x = int(logical.left() * r); x < int((logical.right() + 1) * r); ++x) {
            if (image.pixel(x, y) != ground) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST_P(LcdFaceAt, LongNamesAreSetSmallerNeverCut)
{
    LcdFace face(GetParam());
    LcdScene scene = stopScene(0, false);
    scene.stop.name = QStringLiteral("緑町");
    face.Draw(scene);
    const int full = inkHeight(face.image(), kStopName);
    EXPECT_GT(full, 50 * GetParam());

    scene.stop.name = QStringLiteral("山辺温泉観光協会前バスターミナル西口");
    face.Draw(scene);
    // Smaller, but no smaller than half; the ink reaches the name's last quarter, and nothing
    // spills past the pane.
    const int smaller = inkHeight(face.image(), kStopName);
    EXPECT_LT(smaller, full);
    EXPECT_GE(smaller, full / 2);
    EXPECT_GT(inked(face.image(), QRect(kStopName.left() + kStopName.width() * 3 / 4, kStopName.top(),
                                        kStopName.width() / 4, kStopName.height())),
              0);
    EXPECT_EQ(inked(face.image(), QRect(kStopName.right() + 1, kStopName.top(), kStopPane.right() - kStopName.right(),
                                        kStopName.height())),
              0);
}

INSTANTIATE_TEST_SUITE_P(Ratio, LcdFaceAt, ::testing::Values(1.0, 2.0), [](const auto& info) {
    return info.param == 1.0 ? std::string("x1") : std::string("x2");
});

} // namespace
} // namespace tarvelo::lcd
