// ticket_render.cpp: paper, texts, lines, rectangles and barcodes of a ticket, placed so that they stay sharp.
#include "companion/ticket/ticket_render.h"

#include "companion/ticket/barcode.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace companion::ticket {

namespace {

using tarvelo::toQColor;

// Turns the painter about the centre of the element's box and gives the box in the turned
// frame; on a quarter turn its width runs along the box's height.
QRectF enterBox(QPainter& p, const Element& e)
{
    p.translate(e.x + e.width / 2.0, e.y + e.height / 2.0);
    p.rotate(e.rotation);
    const bool quarter = std::abs(e.rotation) % 180 == 90;
    const double w = quarter ? e.height : e.width;
    const double h = quarter ? e.width : e.height;
    return {-w / 2, -h / 2, w, h};
}

QFont fontOf(const Element& e)
{
    QFont font(e.font);
    font.setPixelSize(e.size);
    font.setWeight(QFont::Weight(e.weight));
    if (e.spacing)
        font.setLetterSpacing(QFont::AbsoluteSpacing, e.spacing);
    return font;
}

Qt::PenStyle penStyle(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// A text too long for its box is narrowed to fit rather than cut. The spacing that the font
// adds after the last letter is not counted, so that spaced-out titles align truly.
void drawTextIn(QPainter& p, const QRectF& box, const QFont& font, Qt::Alignment align, const QString& text)
{
    p.setFont(font);
    const double trailing = font.letterSpacingType() == QFont::AbsoluteSpacing ? font.letterSpacing() : 0;
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    const double ink = advance - trailing;
    if (ink <= box.width()) {
        p.drawText(align & Qt::AlignLeft ? box : box.adjusted(0, 0, trailing, 0), int(align | Qt::TextSingleLine), text);
        return;
    }
    p.translate(box.left(), 0);
    p.scale(box.width() / ink, 1);
    const Qt::Alignment left = (align & Qt::AlignVertical_Mask) | Qt::AlignLeft;
    p.drawText(QRectF(0, box.top(), advance, box.height()), int(left | Qt::TextSingleLine), text);
}

void drawText(QPainter& p, const Element& e, const QString& text)
{
    if (text.isEmpty())
        return;
    const QRectF box = enterBox(p, e);
    constexpr Qt::Alignment kH[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr Qt::Alignment kV[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    p.setPen(toQColor(e.colour));
    drawTextIn(p, box, fontOf(e), kH[int(e.align)] | kV[int(e.valign)], text);
}

// A square pen whose top-left corner runs from (x1, y1) to (x2, y2): a level line covers
// exactly the rows y1 .. y1 + thickness - 1.
void drawLine(QPainter& p, const Element& e)
{
    if (e.lineWidth == 0)
        return;
    const double half = e.lineWidth / 2.0;
    p.setPen(QPen(toQColor(e.colour), e.lineWidth, penStyle(e.style), Qt::SquareCap));
    p.drawLine(QPointF(e.x1 + half, e.y1 + half), QPointF(e.x2 + half, e.y2 + half));
}

// The border is a frame inside the box, filled rather than stroked so that its corners are full.
void drawRect(QPainter& p, const Element& e)
{
    const QRectF box(e.x, e.y, e.width, e.height);
    QPainterPath outer;
    outer.addRoundedRect(box, e.radius, e.radius);
    if (e.fill)
        p.fillPath(outer, toQColor(*e.fill));
    if (e.lineWidth == 0)
        return;
    const double t = e.lineWidth;
    const double inner = std::max(0, e.radius - e.lineWidth);
    QPainterPath frame = outer;
    const QRectF hole = box.adjusted(t, t, -t, -t);
    if (hole.isValid()) // a border thicker than half the box fills it
        frame.addRoundedRect(hole, inner, inner);
    frame.setFillRule(Qt::OddEvenFill);
    p.fillPath(frame, toQColor(e.colour));
}

// The size of one module: whole pixels of the target wherever they fit, so that the bars stay
// crisp at any pixel ratio; *snap says the bars are then to be placed on whole pixels too.
double moduleSize(const QPainter& p, double room, int modules, bool* snap)
{
    const double whole = std::floor(room / modules);
    *snap = false;
    if (whole < 1)
        return room / modules;
    const QTransform& device = p.deviceTransform();
    const bool upright = (device.m12() == 0 && device.m21() == 0) || (device.m11() == 0 && device.m22() == 0);
    const double scale = std::hypot(device.m11(), device.m12()); // target pixels per unit along the code
    double pixels = std::max(1.0, std::round(whole * scale));
    if (pixels * modules > room * scale)
        pixels = std::floor(room * scale / modules);
    if (!upright || pixels < 1)
        return whole;
    *snap = true;
    return pixels / scale;
}

// The bars centred in the box, the digits under them when the element asks for them.
void drawBarcode(QPainter& p, const Element& e, const QString& digits)
{
    const std::optional<Bars> bars = encodeBarcode(e.type, digits);
    if (!bars)
        return;
    const QRectF box = enterBox(p, e);
    const QFont font = fontOf(e);
    const double captionHeight = e.caption ? std::ceil(QFontMetricsF(font).height()) : 0;
    const double barHeight = box.height() - captionHeight;
    if (barHeight < 1)
        return;
    bool snap = false;
    const double module = moduleSize(p, box.width(), bars->modules, &snap);
    const double left = box.left() + std::floor((box.width() - module * bars->modules) / 2);
    const QColor colour = toQColor(e.colour);
    const QTransform device = p.deviceTransform();
    p.save();
    if (snap) // from here on the painter draws in the target's own pixels
        p.setWorldTransform(device.inverted() * p.worldTransform());
    for (const Bar& b : bars->bars) {
        const QRectF bar(left + b.start * module, box.top() + b.top * barHeight, b.width * module,
                         (b.bottom - b.top) * barHeight);
        if (!snap) {
            p.fillRect(bar, colour);
            continue;
        }
        const QRectF d = device.mapRect(bar);
        p.fillRect(QRectF(QPointF(std::round(d.left()), std::round(d.top())),
                          QPointF(std::round(d.right()), std::round(d.bottom()))),
                   colour);
    }
    p.restore();
    if (e.caption) {
        p.setPen(colour);
        drawTextIn(p, QRectF(box.left(), box.top() + barHeight, box.width(), captionHeight), font,
                   Qt::AlignHCenter | Qt::AlignVCenter, bars->caption);
    }
}

} // namespace

void drawTicket(QPainter& painter, const TicketPlugin& plugin, const DrawArgs& args)
{
    const TicketHeader& h = plugin.header;
    const QRect ticket(0, 0, h.width, h.height);
    const FieldValues values = resolveFields(plugin, args);
    const Company* company = chosenCompany(plugin, args.corpIndex);
    const bool barcodes = barcodesPrint(h, args);

    painter.save();
    painter.setClipRect(ticket, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(ticket, toQColor(h.paper));
    for (const Element& e : plugin.elements) {
        painter.save();
        switch (e.kind) {
        case ElementKind::Text: drawText(painter, e, printedText(e, company, values)); break;
        case ElementKind::Line: drawLine(painter, e); break;
        case ElementKind::Rect: drawRect(painter, e); break;
        case ElementKind::Barcode:
            if (barcodes)
                drawBarcode(painter, e, printedText(e, company, values));
            break;
        }
        painter.restore();
    }
    painter.restore();
}

} // namespace companion::ticket
