// lcd_text.cpp: a text laid out at the device size, its glyphs rasterised once per font, size and colour, then copied into place.
#include "lcd/lcd_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace tarvelo::lcd {

const LcdText::Glyph& LcdText::glyph(const QRawFont& font, quint32 index, const QColor& colour)
{
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(font.familyName())
                            .arg(font.pixelSize())
                            .arg(int(font.weight()))
                            .arg(index)
                            .arg(colour.rgba());
    if (const auto found = glyphs_.constFind(key); found != glyphs_.constEnd())
        return *found;
    const QImage coverage = font.alphaMapForGlyph(index, QRawFont::PixelAntialiasing);
    QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* in = coverage.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x) {
            // An Alpha8 or Indexed8 map: one byte of coverage a pixel.
            const int a = in[x] * colour.alpha() / 255;
            out[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
        }
    }
    const QRectF bounds = font.boundingRect(index);
    if (bytes_ + image.sizeInBytes() > kMaxBytes) {
        glyphs_.clear();
        bytes_ = 0;
    }
    bytes_ += image.sizeInBytes();
    return *glyphs_.insert(key, {image, QPoint(int(std::floor(bounds.left())), int(std::floor(bounds.top())))});
}

void LcdText::Draw(QPainter& p, const QRect& box, const QString& text, const QFont& font, const QColor& colour,
                   Qt::Alignment align)
{
    if (text.isEmpty())
        return;
    // Laid out at the device size, so that the glyphs are the device's own. A text too wide is set
    // smaller, down to half, and then narrower, so that it is never cut.
    const auto laidOut = [&](QTextLayout& layout, int pixels) {
        QFont device = font;
        device.setPixelSize(int(std::lround(pixels * ratio_)));
        layout.setFont(device);
        layout.setText(text);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        return line.naturalTextWidth() / ratio_;
    };
    QTextLayout layout;
    qreal natural = laidOut(layout, font.pixelSize());
    qreal across = 1.0;
    if (natural > box.width()) {
        natural = laidOut(layout, std::max(font.pixelSize() / 2, int(font.pixelSize() * box.width() / natural)));
        across = natural <= box.width() ? 1.0 : box.width() / natural;
    }
    const QTextLine line = layout.lineAt(0);
    const QFontMetricsF metrics(layout.font());
    const qreal width = natural * across;
    qreal left = box.left();
    if (align & Qt::AlignHCenter)
        left += (box.width() - width) / 2;
    else if (align & Qt::AlignRight)
        left += box.width() - width;
    const qreal baseline = box.top() + (box.height() - (metrics.ascent() + metrics.descent()) / ratio_) / 2
                           + metrics.ascent() / ratio_;
    p.save();
    // Pen positions in device pixels from the text's start; a narrowed text is scaled across.
    p.translate(std::round(left * ratio_) / ratio_, std::round(baseline * ratio_) / ratio_);
    p.scale(across / ratio_, 1.0 / ratio_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, across < 1.0);
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const Glyph& g = glyph(raw, indexes[i], colour);
            if (g.image.isNull())
                continue;
            const QPointF at = positions[i] - QPointF(0, line.ascent());
            // In the painter's units here one is a device pixel: the image goes in at its pixel size.
            p.drawImage(QRectF(QPointF(std::round(at.x()) + g.offset.x(), std::round(at.y()) + g.offset.y()),
                               QSizeF(g.image.size())),
                        g.image);
        }
    }
    p.restore();
}

} // namespace tarvelo::lcd
