// lcd_text_test.cpp: the LCD's texts drawn from cached glyphs: where they land, and a cache that stays bounded.
#include "lcd/lcd_text.h"

#include "common/device_pixels.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace tarvelo::lcd {
namespace {

// The device columns of an image that hold any ink.
std::pair<int, int> inkColumns(const QImage& image)
{
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(0, 0, 0)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

QFont large()
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(72);
    return font;
}

TEST(LcdText, AlignedInItsBoxAtEitherRatio)
{
    for (const qreal ratio : {1.0, 2.0}) {
        LcdText text(ratio);
        const QRect box(0, 0, 400, 100);
        for (const Qt::Alignment align : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
            QImage image = DeviceImage(box.size(), ratio);
            image.fill(Qt::black);
            QPainter p(&image);
            text.Draw(p, box, QStringLiteral("中央"), large(), Qt::white, align | Qt::AlignVCenter);
            p.end();
            const auto [left, right] = inkColumns(image);
            ASSERT_LE(left, right) << "no ink at ratio " << ratio;
            const int width = int(box.width() * ratio);
            const int margin = int(12 * ratio); // the glyphs' own side bearings
            if (align == Qt::AlignLeft)
                EXPECT_LE(left, margin);
            else if (align == Qt::AlignRight)
                EXPECT_GE(right, width - 1 - margin);
            else
                EXPECT_LE(std::abs((left + right) / 2 - width / 2), margin);
        }
    }
}

TEST(LcdText, GlyphCacheStaysBounded)
{
    LcdText text(2.0);
    QImage image = DeviceImage({400, 100}, 2.0);
    // 600 large kanji, each its own glyph: past the bound the cache starts again, and still draws.
    for (int i = 0; i < 200; ++i) {
        image.fill(Qt::black);
        QPainter p(&image);
        const QChar kanji[] = {QChar(0x4E00 + 3 * i), QChar(0x4E01 + 3 * i), QChar(0x4E02 + 3 * i)};
        const QString name(kanji, 3);
        text.Draw(p, QRect(0, 0, 400, 100), name, large(), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
        p.end();
        ASSERT_LE(text.cachedBytes(), LcdText::kMaxBytes);
        ASSERT_LT(inkColumns(image).first, image.width()) << "nothing drawn for name " << i;
    }
    EXPECT_GT(text.cachedBytes(), 0);
}

} // namespace
} // namespace tarvelo::lcd
