// segment_face.cpp: the segment patterns of every character and the geometry of the three faces.
#include "digit/segment_face.h"

#include "common/device_pixels.h"
#include "digit/digit_size.h"

#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

struct Pattern {
    char c;
    std::string_view segments;
};

// One row per character a segment display can show; "8" lights every segment.
constexpr Pattern kPatterns[] = {
    {'0', "abcdef"}, {'1', "bc"},     {'2', "abdeg"},  {'3', "abcdg"},  {'4', "bcfg"},
    {'5', "acdfg"},  {'6', "acdefg"}, {'7', "abc"},    {'8', "abcdefg"}, {'9', "abcdfg"},
    {'-', "g"},      {'A', "abcefg"}, {'b', "cdefg"},  {'C', "adef"},   {'c', "deg"},
    {'d', "bcdeg"},  {'E', "adefg"},  {'F', "aefg"},   {'G', "acdef"},  {'H', "bcefg"},
    {'h', "cefg"},   {'I', "ef"},     {'J', "bcde"},   {'L', "def"},    {'n', "ceg"},
    {'O', "abcdef"}, {'o', "cdeg"},   {'P', "abefg"},  {'r', "eg"},     {'S', "acdfg"},
    {'t', "defg"},   {'U', "bcdef"},  {'u', "cde"},    {'y', "bcdfg"},
};

constexpr std::array<SegmentSet, 128> patternTable()
{
    std::array<SegmentSet, 128> table{};
    for (const Pattern& p : kPatterns)
        for (char s : p.segments)
            table[std::size_t(p.c)] |= Lit(Segment(s - 'a'));
    return table;
}

constexpr std::array<SegmentSet, 128> kTable = patternTable();

constexpr SegmentFace::Design kDesigns[SegmentFace::kFaceCount] = {
    // "M_DegitA": the classic face, hexagonal segments meeting at the joints.
    {"M_DegitA", 0.16, 0.84, 0.10, 0.90, 0.15, 0.05, SegmentFace::Ends::Pointed, false, 0, 0, 0, 0},
    // "M_DegitB": the fare-board face, bold square bars set between posts that run to the corners.
    {"M_DegitB", 0.08, 0.92, 0.05, 0.95, 0.16, 0.06, SegmentFace::Ends::Square, false, 1, -1, 0, 0},
    // "M_DegitC": rounded strokes standing apart from each other.
    {"M_DegitC", 0.14, 0.86, 0.10, 0.90, 0.15, 0.05, SegmentFace::Ends::Round, true, 0, 0, 0, 0.5},
};

} // namespace

int TextTop(qreal ratio)
{
    return tarvelo::ToDevice(kTextTop, ratio);
}

SegmentSet LitSegments(QChar c)
{
    return c.unicode() < kTable.size() ? kTable[c.unicode()] : 0;
}

const SegmentFace& SegmentFace::named(const QString& name)
{
    static const SegmentFace faces[kFaceCount] = {{0, kDesigns[0]}, {1, kDesigns[1]}, {2, kDesigns[2]}};
    for (const SegmentFace& face : faces)
        if (name == QLatin1String(face.design_.name))
            return face;
    return faces[0];
}

QString SegmentFace::nameForStyle(qint16 degitStyle)
{
    switch (degitStyle) {
    case 1: return QStringLiteral("M_DegitB");
    case 2: return QStringLiteral("M_DegitC");
    default: return QStringLiteral("M_DegitA");
    }
}

int SegmentFace::advance(qint16 degitSize, bool bold) const
{
    return SizeClassOf(degitSize).digitWidth - (bold ? 0 : 1);
}

QSize SegmentFace::glyphSize(qint16 degitSize, bool bold, qreal ratio) const
{
    return {tarvelo::ToDevice(advance(degitSize, bold), ratio),
            tarvelo::ToDevice(SizeClassOf(degitSize).cellHeight, ratio) - TextTop(ratio)};
}

SegmentFace::Stroke SegmentFace::stroke(Segment s, qint16 degitSize, bool bold, qreal ratio) const
{
    const double w = advance(degitSize, bold);
    const double h = SizeClassOf(degitSize).cellHeight;
    const Design& d = design_;
    // The box and the thickness in whole logical pixels of the cell, as the face is designed
    // at ratio 1; never thinner than two pixels, so that every segment has fully lit pixels
    // along its middle.
    const double thickPixels = std::max(2.0, std::round((d.thickness + (bold ? d.boldExtra : 0.0)) * w));
    const double topPixels = std::round(d.top * h);
    const double bottomPixels = std::round(d.bottom * h);
    const double middlePixels = std::round((topPixels + bottomPixels - thickPixels) / 2);
    // Then every edge on a whole device pixel, in glyph coordinates (the glyph starts at TextTop).
    const auto x = [ratio](double logical) { return double(tarvelo::ToDevice(logical, ratio)); };
    const auto y = [ratio](double logical) { return double(tarvelo::ToDevice(logical, ratio) - TextTop(ratio)); };
    const double left = x(std::round(d.left * w));
    const double right = x(std::round(d.right * w));
    const double top = y(topPixels);
    const double bottom = y(bottomPixels);
    const double thick = std::max(1.0, x(thickPixels));
    const double ht = thick / 2;

    const double xL = left + ht, xR = right - ht;
    const double yT = top + ht, yB = bottom - ht;
    const double yM = y(middlePixels) + ht;
    const double bar = d.barInset * ht + d.gap * ratio;
    const double outer = d.postOuterInset * ht + d.gap * ratio;
    const double inner = d.postInnerInset * ht + d.gap * ratio;

    switch (s) {
    case Segment::a: return {{xL + bar, yT}, {xR - bar, yT}, ht};
    case Segment::g: return {{xL + bar, yM}, {xR - bar, yM}, ht};
    case Segment::d: return {{xL + bar, yB}, {xR - bar, yB}, ht};
    case Segment::f: return {{xL, yT + outer}, {xL, yM - inner}, ht};
    case Segment::b: return {{xR, yT + outer}, {xR, yM - inner}, ht};
    case Segment::e: return {{xL, yM + inner}, {xL, yB - outer}, ht};
    case Segment::c: return {{xR, yM + inner}, {xR, yB - outer}, ht};
    }
    return {};
}

QPainterPath SegmentFace::segmentPath(Segment s, qint16 degitSize, bool bold, qreal ratio) const
{
    const Stroke k = stroke(s, degitSize, bold, ratio);
    const bool across = s == Segment::a || s == Segment::g || s == Segment::d; // a bar, not a post
    const double len = across ? k.to.x() - k.from.x() : k.to.y() - k.from.y();
    const double ht = k.halfThickness;
    // Along and across the stroke, so that one routine draws bars and posts alike.
    const auto at = [&](double along, double side) {
        return across ? QPointF(k.from.x() + along, k.from.y() + side) : QPointF(k.from.x() + side, k.from.y() + along);
    };
    QPainterPath path;
    switch (design_.ends) {
    case Ends::Pointed: {
        const double tip = std::min(ht, len / 2);
        path.moveTo(at(0, 0));
        path.lineTo(at(tip, -ht));
        path.lineTo(at(len - tip, -ht));
        path.lineTo(at(len, 0));
        path.lineTo(at(len - tip, ht));
        path.lineTo(at(tip, ht));
        path.closeSubpath();
        break;
    }
    case Ends::Square:
        path.addRect(QRectF(at(0, -ht), at(len, ht)).normalized());
        break;
    case Ends::Round:
        path.addRoundedRect(QRectF(at(0, -ht), at(len, ht)).normalized(), ht, ht);
        break;
    }
    return path;
}

QPointF SegmentFace::segmentCentre(Segment s, qint16 degitSize, bool bold, qreal ratio) const
{
    const Stroke k = stroke(s, degitSize, bold, ratio);
    return (k.from + k.to) / 2;
}

QPainterPath SegmentFace::glyphPath(QChar c, qint16 degitSize, bool bold, qreal ratio) const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const SegmentSet lit = LitSegments(c);
    for (int n = 0; n < kSegmentCount; ++n)
        if (lit & Lit(Segment(n)))
            path.addPath(segmentPath(Segment(n), degitSize, bold, ratio));
    return path;
}
