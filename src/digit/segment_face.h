// segment_face.h: the three segment typefaces "M_DegitA", "M_DegitB" and "M_DegitC":
// which segments each character lights, and where each segment lies in a glyph.
#pragma once

#include <QChar>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>

enum class Segment : std::uint8_t { a, b, c, d, e, f, g }; // clockwise from the top, g in the middle
constexpr int kSegmentCount = 7;
using SegmentSet = std::uint8_t; // bit n lights Segment(n)

constexpr SegmentSet Lit(Segment s) { return SegmentSet(1u << unsigned(s)); }

// Segments a character lights; characters a segment display cannot show light none.
SegmentSet LitSegments(QChar c);

// Glyphs are drawn with their origin one pixel above the cell, so faces sit one pixel low.
constexpr int kTextTop = -1;

// The same origin in device pixels of a ratio.
int TextTop(qreal ratio);

class SegmentFace {
public:
    enum class Ends : std::uint8_t { Pointed, Square, Round };

    // How one face is designed, in fractions of its advance and height.
    struct Design {
        const char* name;
        double left, right, top, bottom; // glyph box
        double thickness, boldExtra;     // segment thickness, widened by bold
        Ends ends;
        bool smooth; // antialiased edges; straight faces stay crisp without
        // How far segment ends stop short of the joints, in half-thicknesses plus a fixed gap:
        // bars (a, g, d) at the side posts, posts (b, c, e, f) at the outer and the middle joints.
        double barInset, postOuterInset, postInnerInset;
        double gap; // pixels
    };

    // "M_DegitA", "M_DegitB" or "M_DegitC"; any other name falls back to "M_DegitA".
    static const SegmentFace& named(const QString& name);
    static QString nameForStyle(qint16 degitStyle);

    int index() const { return index_; } // 0..kFaceCount-1, for per-face caches
    bool smooth() const { return design_.smooth; }

    // Fixed pitch: a bold face is one pixel wider, so advance plus CharExtra fills the digit width
    // on both kinds of platform (bold with no extra, or plain with one extra pixel).
    int advance(qint16 degitSize, bool bold) const;

    // The rest is in device pixels of a ratio (logical pixels at 1): the face is laid out in
    // logical pixels and every edge then snapped to a device pixel, so that straight edges
    // stay crisp at any ratio. A glyph is one advance wide and reaches from TextTop to the
    // bottom of the cell.
    QSize glyphSize(qint16 degitSize, bool bold, qreal ratio) const;
    QPainterPath segmentPath(Segment s, qint16 degitSize, bool bold, qreal ratio) const;
    // A point deep inside the segment, in glyph coordinates.
    QPointF segmentCentre(Segment s, qint16 degitSize, bool bold, qreal ratio) const;
    QPainterPath glyphPath(QChar c, qint16 degitSize, bool bold, qreal ratio) const;

    static constexpr int kFaceCount = 3;

private:
    SegmentFace(int index, const Design& design) : index_(index), design_(design) {}
    struct Stroke {
        QPointF from, to;
        double halfThickness;
    };
    Stroke stroke(Segment s, qint16 degitSize, bool bold, qreal ratio) const;

    int index_;
    Design design_;
};
