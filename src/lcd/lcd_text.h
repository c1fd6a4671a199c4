// lcd_text.h: LcdText, the LCD's texts set from glyph images the font rasterises once, at any size and ratio.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;
class QRawFont;

namespace tarvelo::lcd {

// QPainter draws glyphs larger than 64 device pixels as outlines, a millisecond a name; these are
// rasterised by the font once and then copied, as small ones are.
class LcdText {
public:
    explicit LcdText(qreal ratio) : ratio_(ratio) {}

    // The text at the font's pixel size in box, aligned in it; one too wide for the box is set
    // smaller, down to half the size, and then narrower, so that it is never cut.
    void Draw(QPainter& p, const QRect& box, const QString& text, const QFont& font, const QColor& colour,
              Qt::Alignment align);
    // What the glyph images kept take, at most kMaxBytes.
    qsizetype cachedBytes() const { return bytes_; }
    static constexpr qsizetype kMaxBytes = 16 << 20;

private:
    // A glyph's coverage in the colour, and where its top-left lies from the pen, in device pixels.
    struct Glyph {
        QImage image;
        QPoint offset;
    };
    const Glyph& glyph(const QRawFont& font, quint32 index, const QColor& colour);

    qreal ratio_;
    QHash<QString, Glyph> glyphs_;
    // A large name's glyph at 2× takes some 80 KB: a route's names and their other languages in
    // three backlights would take a hundred megabytes. Past kMaxBytes the cache starts again.
    qsizetype bytes_ = 0;
};

} // namespace tarvelo::lcd
