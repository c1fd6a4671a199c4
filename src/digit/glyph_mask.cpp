// glyph_mask.cpp: rasterising glyphs once per face, size and weight, and stamping them.
#include "digit/glyph_mask.h"

#include "common/colour.h"
#include "digit/digit_size.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Coverage this close to full or to none is rounding in the rasteriser: a pixel inside a stroke
// must take the lit colour exactly, and one outside must keep what lies below.
int snappedAlpha(QRgb pixel)
{
    const int a = qAlpha(pixel);
    return a >= 250 ? 255 : a <= 5 ? 0 : a;
}

// Colours n pixels from p. Glyph runs are short, so four pixels at a time, with the last four
// overlapping the ones before, cost fewer steps than a loop that finishes pixel by pixel.
void fillRun(QRgb* p, int n, QRgb colour)
{
    if (n < 4) {
        std::fill(p, p + n, colour);
        return;
    }
    const std::array<QRgb, 4> four{colour, colour, colour, colour};
    QRgb* const last = p + n - 4;
    for (; p < last; p += 4)
        std::memcpy(p, four.data(), sizeof four);
    std::memcpy(last, four.data(), sizeof four);
}

} // namespace

GlyphMask::GlyphMask(const QImage& drawing)
{
    // The runs that reached the row above: a run of this row with the same columns extends one.
    std::vector<std::size_t> above, reaching;
    for (int y = 0; y < drawing.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        reaching.clear();
        for (int x = 0; x < drawing.width();) {
            const int a = snappedAlpha(line[x]);
            if (a == 255) {
                const int start = x;
                while (x < drawing.width() && snappedAlpha(line[x]) == 255)
                    ++x;
                const auto same = std::find_if(above.begin(), above.end(), [&](std::size_t i) {
                    return runs_[i].x0 == start && runs_[i].x1 == x;
                });
                if (same != above.end()) {
                    ++runs_[*same].y1;
                    reaching.push_back(*same);
                } else {
                    reaching.push_back(runs_.size());
                    runs_.push_back({short(y), short(y + 1), short(start), short(x)});
                }
                continue;
            }
            if (a > 0)
                edges_.push_back({short(x), short(y), static_cast<unsigned char>(a)});
            ++x;
        }
        above.swap(reaching);
    }
}

void GlyphMask::stamp(QImage& target, int x, int y, QRgb colour) const
{
    const int width = target.width();
    const int height = target.height();
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const auto row = [&](int ty) { return reinterpret_cast<QRgb*>(bits + ty * stride); };
    for (const Run& r : runs_) {
        const int y0 = std::max(y + r.y0, 0);
        const int y1 = std::min(y + r.y1, height);
        const int x0 = std::max(x + r.x0, 0);
        const int x1 = std::min(x + r.x1, width);
        if (x0 >= x1)
            continue;
        for (int ty = y0; ty < y1; ++ty)
            fillRun(row(ty) + x0, x1 - x0, colour);
    }
    for (const Edge& e : edges_) {
        const int tx = x + e.x;
        const int ty = y + e.y;
        if (tx < 0 || tx >= width || ty < 0 || ty >= height)
            continue;
        QRgb& p = row(ty)[tx];
        p = tarvelo::blendOver(p, colour, e.alpha);
    }
}

const GlyphMask& GlyphSet::operator[](QChar c) const
{
    static const GlyphMask nothing;
    return c.unicode() < masks_.size() ? masks_[c.unicode()] : nothing;
}

GlyphSet::GlyphSet(const SegmentFace& face, qint16 degitSize, bool bold, qreal ratio)
{
    for (int c = 0; c < int(masks_.size()); ++c) {
        if (!LitSegments(QChar(c)))
            continue;
        QImage drawing(face.glyphSize(degitSize, bold, ratio), QImage::Format_ARGB32_Premultiplied);
        drawing.fill(Qt::transparent);
        QPainter p(&drawing);
        p.setRenderHint(QPainter::Antialiasing, face.smooth());
        p.fillPath(face.glyphPath(QChar(c), degitSize, bold, ratio), Qt::white);
        p.end();
        masks_[c] = GlyphMask(drawing);
    }
}

namespace {

using FaceSets = std::array<std::unique_ptr<GlyphSet>, SegmentFace::kFaceCount * kSizeClassCount * 2>;

// The sets of one pixel ratio; a run sees one or two ratios, so a short list serves.
FaceSets& setsFor(qreal ratio)
{
    static std::vector<std::pair<qreal, std::unique_ptr<FaceSets>>> byRatio;
    for (auto& [r, sets] : byRatio)
        if (r == ratio)
            return *sets;
    return *byRatio.emplace_back(ratio, std::make_unique<FaceSets>()).second;
}

} // namespace

// Built on first use, on the one user-interface thread that draws every cell.
const GlyphSet& GlyphsOf(const SegmentFace& face, qint16 degitSize, bool bold, qreal ratio)
{
    const qint16 size = qint16(SizeClassIndex(degitSize));
    auto& set = setsFor(ratio)[(face.index() * kSizeClassCount + size) * 2 + (bold ? 1 : 0)];
    if (!set)
        set = std::make_unique<GlyphSet>(face, size, bold, ratio);
    return *set;
}
