// glyph_mask.h: a face's glyph rasterised once into coverage runs, stamped in any colour.
#pragma once

#include "digit/segment_face.h"

#include <QImage>
#include <QRgb>

#include <array>
#include <vector>

class GlyphMask {
public:
    GlyphMask() = default; // draws nothing
    // Takes the coverage from the alpha of an antialiased drawing.
    explicit GlyphMask(const QImage& drawing);

    // Colours the glyph's strokes on an RGB32 image with the glyph's origin at (x, y):
    // fully covered pixels take the colour exactly, edge pixels blend with what lies below.
    void stamp(QImage& target, int x, int y, QRgb colour) const;

private:
    struct Run {
        short y0, y1, x0, x1; // fully covered pixels [x0, x1) of the rows [y0, y1)
    };
    struct Edge {
        short x, y;
        unsigned char alpha;
    };
    std::vector<Run> runs_;
    std::vector<Edge> edges_;
};

// The glyphs of one face at one size class and weight, in device pixels of one ratio.
class GlyphSet {
public:
    // Rasterises every character that lights a segment.
    GlyphSet(const SegmentFace& face, qint16 degitSize, bool bold, qreal ratio);

    // Characters without segments draw nothing.
    const GlyphMask& operator[](QChar c) const;

private:
    std::array<GlyphMask, 128> masks_;
};

// The cached glyphs of a face at a size class and weight, in device pixels of a ratio; a cell
// looks its set up once and then takes each character's glyph from it.
const GlyphSet& GlyphsOf(const SegmentFace& face, qint16 degitSize, bool bold, qreal ratio);
