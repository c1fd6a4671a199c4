// digit_render.cpp: RenderDigits: background, the unlit row of "8"s, the lit value over it.
#include "digit/digit_render.h"

#include "common/device_pixels.h"
#include "digit/digit_text.h"
#include "digit/glyph_mask.h"
#include "digit/segment_face.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// Lays the characters of `text` from logical x at a fixed pitch, skipping those outside the cell.
// Each glyph starts on the device pixel nearest to its logical place.
void drawText(QImage& target, const SegmentFace& face, const DigitRenderParams& p, int x, const QString& text, QRgb colour)
{
    const qreal ratio = target.devicePixelRatio();
    const int pitch = DigitPitch(p);
    for (QChar c : text) {
        const int left = tarvelo::ToDevice(x, ratio);
        if (left >= target.width())
            break;
        if (tarvelo::ToDevice(x + pitch, ratio) > 0)
            GlyphOf(face, p.DegitSize, p.DigitBold, ratio, c).stamp(target, left, TextTop(ratio), colour);
        x += pitch;
    }
}

// The background with its unlit row depends on none of the value settings, so a whole board
// shares one; it is drawn once and copied for as long as its inputs stay the same.
const QImage& unlitRow(const SegmentFace& face, const DigitRenderParams& p, const QImage& target)
{
    struct Key {
        QSize size;
        qreal ratio;
        int face, eights, pitch;
        qint16 degitSize;
        bool bold;
        tarvelo::Colour back, base;
        bool operator==(const Key&) const = default;
    };
    static std::optional<Key> drawnFor;
    static QImage row;
    const int pitch = DigitPitch(p);
    // The row is at most as long as the cell is wide, however large Keta is.
    const int width = tarvelo::LogicalSize(target).width();
    const int eights = std::clamp(p.Keta > 0 ? int(p.Keta) : 0, 0, pitch > 0 ? width / pitch + 1 : 1);
    const Key key{target.size(), target.devicePixelRatio(), face.index(), eights, pitch, p.DegitSize, p.DigitBold,
                  p.BackColor,   p.BaseForeColor};
    if (drawnFor != key) {
        row = QImage(target.size(), QImage::Format_RGB32);
        row.setDevicePixelRatio(key.ratio);
        row.fill(tarvelo::toQRgb(p.BackColor));
        drawText(row, face, p, 0, QString(eights, u'8'), tarvelo::toQRgb(p.BaseForeColor));
        drawnFor = key;
    }
    return row;
}

} // namespace

int DigitPitch(const DigitRenderParams& p)
{
    return SegmentFace::named(SegmentFace::nameForStyle(p.DegitStyle)).advance(p.DegitSize, p.DigitBold) + p.CharExtra;
}

QPoint SegmentPixel(const DigitRenderParams& p, int position, Segment s, qreal ratio)
{
    const SegmentFace& face = SegmentFace::named(SegmentFace::nameForStyle(p.DegitStyle));
    const QPointF centre = face.segmentCentre(s, p.DegitSize, p.DigitBold, ratio);
    return {tarvelo::ToDevice(position * DigitPitch(p), ratio) + int(std::floor(centre.x())),
            TextTop(ratio) + int(std::floor(centre.y()))};
}

void RenderDigits(QImage& target, const DigitRenderParams& p)
{
    if (target.isNull())
        return;
    if (target.format() != QImage::Format_RGB32)
        target.convertTo(QImage::Format_RGB32);
    const SegmentFace& face = SegmentFace::named(SegmentFace::nameForStyle(p.DegitStyle));
    const QString shown = DisplayedText(p.Value, p.Keta, p.ZeroMode, p.FillZero, p.Shift);
    const int pitch = DigitPitch(p);

    const QImage& unlit = unlitRow(face, p, target);
    std::memcpy(target.bits(), unlit.constBits(), std::size_t(unlit.sizeInBytes()));
    const int width = tarvelo::LogicalSize(target).width();
    drawText(target, face, p, width - int(shown.size()) * pitch, shown, tarvelo::toQRgb(p.DegitForeColor));
}
