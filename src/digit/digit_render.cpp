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

const SegmentFace& faceOf(const DigitRenderParams& p)
{
    return SegmentFace::named(SegmentFace::nameForStyle(p.DegitStyle));
}

int pitchOf(const SegmentFace& face, const DigitRenderParams& p)
{
    return face.advance(p.DegitSize, p.DigitBold) + p.CharExtra;
}

// Lays the characters of `text` from logical x at a fixed pitch, skipping those outside the cell.
// Each glyph starts on the device pixel nearest to its logical place; where one glyph's place
// ends, the next one's begins.
void drawText(QImage& target, const GlyphSet& glyphs, int pitch, int x, const QString& text, QRgb colour)
{
    const qreal ratio = target.devicePixelRatio();
    const int top = TextTop(ratio);
    int left = tarvelo::ToDevice(x, ratio);
    for (QChar c : text) {
        if (left >= target.width())
            break;
        x += pitch;
        const int right = tarvelo::ToDevice(x, ratio);
        if (right > 0)
            glyphs[c].stamp(target, left, top, colour);
        left = right;
    }
}

// The background with its unlit row depends on none of the value settings, so a whole board
// shares one; it is drawn once and copied for as long as its inputs stay the same.
const QImage& unlitRow(const GlyphSet& glyphs, int pitch, int width, const DigitRenderParams& p, const QImage& target)
{
    struct Key {
        QSize size;
        const GlyphSet* glyphs;
        int eights, pitch;
        tarvelo::Colour back, base;
        bool operator==(const Key&) const = default;
    };
    static std::optional<Key> drawnFor;
    static QImage row;
    // The row is at most as long as the cell is wide, however large Keta is.
    const int eights = std::clamp(p.Keta > 0 ? int(p.Keta) : 0, 0, pitch > 0 ? width / pitch + 1 : 1);
    const Key key{target.size(), &glyphs, eights, pitch, p.BackColor, p.BaseForeColor};
    if (drawnFor != key) {
        row = QImage(target.size(), QImage::Format_RGB32);
        row.setDevicePixelRatio(target.devicePixelRatio());
        row.fill(tarvelo::toQRgb(p.BackColor));
        drawText(row, glyphs, pitch, 0, QString(eights, u'8'), tarvelo::toQRgb(p.BaseForeColor));
        drawnFor = key;
    }
    return row;
}

} // namespace

int DigitPitch(const DigitRenderParams& p)
{
    return pitchOf(faceOf(p), p);
}

QPoint SegmentPixel(const DigitRenderParams& p, int position, Segment s, qreal ratio)
{
    const SegmentFace& face = faceOf(p);
    const QPointF centre = face.segmentCentre(s, p.DegitSize, p.DigitBold, ratio);
    return {tarvelo::ToDevice(position * pitchOf(face, p), ratio) + int(std::floor(centre.x())),
            TextTop(ratio) + int(std::floor(centre.y()))};
}

void RenderDigits(QImage& target, const DigitRenderParams& p)
{
    if (target.isNull())
        return;
    if (target.format() != QImage::Format_RGB32)
        target.convertTo(QImage::Format_RGB32);
    // The face, its pitch and its glyphs are looked up once for the whole cell.
    const SegmentFace& face = faceOf(p);
    const int pitch = pitchOf(face, p);
    const GlyphSet& glyphs = GlyphsOf(face, p.DegitSize, p.DigitBold, target.devicePixelRatio());
    const int width = tarvelo::LogicalSize(target).width();
    const QString shown = DisplayedText(p.Value, p.Keta, p.ZeroMode, p.FillZero, p.Shift);

    const QImage& unlit = unlitRow(glyphs, pitch, width, p, target);
    std::memcpy(target.bits(), unlit.constBits(), std::size_t(unlit.sizeInBytes()));
    drawText(target, glyphs, pitch, width - int(shown.size()) * pitch, shown, tarvelo::toQRgb(p.DegitForeColor));
}
