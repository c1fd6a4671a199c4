// lcd_digits.cpp: a glyph's dots snapped to device pixels once, then copied wherever the digit is shown.
#include "lcd/lcd_digits.h"

#include "common/device_pixels.h"
#include "lcd/lcd_glyphs.h"
#include "lcd/lcd_layout.h"

#include <QPainter>

namespace tarvelo::lcd {
namespace {

// The lamp test lights every dot of a digit.
constexpr Glyph kAllDots{0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F};

const Glyph& glyphOf(char16_t c)
{
    return c == u'*' ? kAllDots : kDigitGlyphs[size_t(c - u'0') % kDigitGlyphs.size()];
}

} // namespace

int LcdDigits::Width(const QString& digits, int dot)
{
    return digits.isEmpty() ? 0 : int(digits.size()) * (kGlyphColumns + 1) * dot - dot;
}

const QImage& LcdDigits::glyph(char16_t c, int dot, QRgb fore, QRgb back)
{
    // Colours are opaque: their low 24 bits, with the character and the dot size, make the key.
    const quint64 key = quint64(c & 0xFF) << 56 | quint64(dot & 0xFF) << 48 | quint64(fore & 0xFFFFFF) << 24
                        | quint64(back & 0xFFFFFF);
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    QImage image = DeviceImage({kGlyphColumns * dot, kGlyphRows * dot}, ratio_);
    image.fill(back);
    QPainter p(&image);
    const Glyph& g = glyphOf(c);
    for (int r = 0; r < kGlyphRows; ++r) {
        for (int col = 0; col < kGlyphColumns; ++col) {
            if (g[size_t(r)] & (0x10 >> col)) {
                const QRect d = ToDevice(QRect(col * dot, r * dot, dot, dot), ratio_);
                p.fillRect(QRectF(d.x() / ratio_, d.y() / ratio_, d.width() / ratio_, d.height() / ratio_),
                           QColor(fore));
            }
        }
    }
    return glyphs_.emplace(key, std::move(image)).first->second;
}

void LcdDigits::Draw(QPainter& p, const QString& digits, const QRect& box, int dot, QRgb fore, QRgb back)
{
    const int left = box.left() + (box.width() - Width(digits, dot)) / 2;
    const int top = box.top() + (box.height() - kGlyphRows * dot) / 2;
    // Each glyph starts on a whole device pixel, so that its dots stay sharp at any ratio.
    const qreal y = ToDevice(top, ratio_) / ratio_;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int x = left + int(i) * (kGlyphColumns + 1) * dot;
        p.drawImage(QPointF(ToDevice(x, ratio_) / ratio_, y), glyph(digits[i].unicode(), dot, fore, back));
    }
}

} // namespace tarvelo::lcd
