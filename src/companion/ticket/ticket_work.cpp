// ticket_work.cpp: the costs of a ticket's parts, measured on Qt's raster painter with a margin (bench/companion).
#include "companion/ticket/ticket_work.h"

#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace companion::ticket {

namespace {

// Each cost is a measured one with room to spare, in nanoseconds; areas count the pixels of
// the ticket an element can cover.
constexpr Work kElement = 3'000;     // any element: the painter's state, its turn
constexpr Work kTextSetup = 20'000;  // a text or a caption: its font looked up, measured, placed
constexpr Work kFont = 700'000;      // a family, size and weight the ticket uses: found and made ready
constexpr Work kBarcodeSetup = 60'000; // libzint's encoding
constexpr Work kPaperPixel = 2;
constexpr Work kRectPixel = 6;   // a rounded, smoothed frame and its fill
constexpr Work kLinePixel = 3;   // a pen's stroke
constexpr Work kDash = 700;      // each dash or dot of a pen
constexpr Work kBarPixel = 6;    // bars on whole pixels
constexpr Work kSlantedBarPixel = 30; // smoothed bars at a slant
// A letter of up to kCachedGlyphSize pixels goes through Qt's glyph cache, made anew for each
// width a text is narrowed to, so at every stop for a long stop name; a larger one is filled as a
// path, at a cost that grows with its size.
constexpr int kCachedGlyphSize = 64;
constexpr Work kCachedGlyph = 50'000;
constexpr Work kSlantedCachedGlyph = 60'000;
constexpr Work kPathGlyphPerPixel = 4'500;
constexpr Work kSlantedPathGlyphPerPixel = 9'000;

constexpr qsizetype kNumberChars = 11; // a 32-bit number and its sign
constexpr qsizetype kJanCaptionChars = 13;

bool slanted(const Element& e)
{
    return e.rotation % 90 != 0;
}

Work glyphWork(const Element& e)
{
    if (e.size <= kCachedGlyphSize)
        return slanted(e) ? kSlantedCachedGlyph : kCachedGlyph;
    return e.size * (slanted(e) ? kSlantedPathGlyphPerPixel : kPathGlyphPerPixel);
}

// The pixels of the ticket that the element's box, turned about its centre, can reach.
Work boxPixels(const TicketHeader& h, const Element& e)
{
    const QPointF centre(e.x + e.width / 2.0, e.y + e.height / 2.0);
    const QTransform turn =
        QTransform::fromTranslate(centre.x(), centre.y()).rotate(e.rotation).translate(-centre.x(), -centre.y());
    const QRectF reached = turn.mapRect(QRectF(e.x, e.y, e.width, e.height)) & QRectF(0, 0, h.width, h.height);
    return reached.isValid() ? Work(std::ceil(reached.width() * reached.height())) : 0;
}

// A stroke within the ticket is no longer than the ticket's width and height together, but a
// dashed pen lays out its dashes along the whole line.
Work lineWork(const TicketHeader& h, const Element& e)
{
    if (e.lineWidth == 0)
        return 0;
    const double length = std::hypot(double(e.x2 - e.x1), double(e.y2 - e.y1)) + e.lineWidth;
    const Work stroke = Work(std::ceil(std::min(length, double(h.width + h.height)))) * e.lineWidth * kLinePixel;
    const int period = e.style == LineStyle::Dash ? 6 : 3; // Qt's pattern, in pen widths
    const Work dashes = e.style == LineStyle::Solid ? 0 : Work(length / (period * e.lineWidth)) + 1;
    return stroke + dashes * kDash;
}

// The work of element e when it prints `chars` characters (a text, a barcode's digits).
Work elementWork(const TicketHeader& h, const Element& e, qsizetype chars)
{
    switch (e.kind) {
    case ElementKind::Text: return kElement + kTextSetup + chars * glyphWork(e);
    case ElementKind::Line: return kElement + lineWork(h, e);
    case ElementKind::Rect: return kElement + boxPixels(h, e) * kRectPixel;
    case ElementKind::Barcode: {
        // The caption may lead with an ITF code's padding 0; a JAN code's always has 13 digits.
        const qsizetype caption = std::max(chars + 1, kJanCaptionChars);
        return kElement + kBarcodeSetup + boxPixels(h, e) * (slanted(e) ? kSlantedBarPixel : kBarPixel) +
               (e.caption ? kTextSetup + caption * glyphWork(e) : 0);
    }
    }
    return kElement;
}

// Each family, size and weight a text or a caption is printed in.
int fontCount(const TicketPlugin& plugin)
{
    std::set<std::tuple<QString, int, int>> fonts;
    for (const Element& e : plugin.elements) {
        if (e.kind == ElementKind::Text || (e.kind == ElementKind::Barcode && e.caption))
            fonts.insert({e.font, e.size, e.weight});
    }
    return int(fonts.size());
}

Work paperWork(const TicketHeader& h)
{
    return Work(h.width) * h.height * kPaperPixel;
}

} // namespace

qsizetype longestText(const Template& t, qsizetype longestCompany)
{
    qsizetype chars = 0;
    for (const TemplatePart& p : t.parts) {
        switch (p.field) {
        case Field::Literal: chars += p.text.size(); break;
        case Field::Stop: chars += kMaxStopChars; break;
        case Field::Company: chars += longestCompany; break;
        // No layout letter prints more than two digits for each of its letters.
        case Field::Date:
        case Field::Time: chars += 2 * p.text.size(); break;
        case Field::Route:
        case Field::Ticket:
        case Field::Position: chars += std::max<qsizetype>(p.pad, kNumberChars - 1) + 1; break;
        case Field::Direction: chars += kNumberChars; break;
        case Field::Numbering: chars += 3 * kNumberChars; break; // route, direction flag and stop
        }
    }
    return chars;
}

WorstWork worstTicketWork(const TicketPlugin& plugin)
{
    qsizetype longestCompany = 0;
    for (const Company& c : plugin.companies)
        longestCompany = std::max(longestCompany, c.name.size());
    WorstWork worst;
    worst.fontCount = fontCount(plugin);
    worst.fonts = worst.fontCount * kFont;
    worst.total = paperWork(plugin.header) + worst.fonts;
    for (const Element& e : plugin.elements) {
        qsizetype chars = longestText(e.text, longestCompany);
        for (const Company& c : plugin.companies) {
            const auto own = e.id.isEmpty() ? c.texts.cend() : c.texts.constFind(e.id);
            if (own != c.texts.cend())
                chars = std::max(chars, longestText(*own, longestCompany));
        }
        const Work work = elementWork(plugin.header, e, chars);
        worst.total += work;
        if (work > worst.costliestWork) {
            worst.costliest = &e;
            worst.costliestWork = work;
        }
    }
    return worst;
}

Work ticketWork(const TicketPlugin& plugin, const DrawArgs& args)
{
    const FieldValues values = resolveFields(plugin, args);
    const Company* company = chosenCompany(plugin, args.corpIndex);
    const bool barcodes = barcodesPrint(plugin.header, args);
    Work work = paperWork(plugin.header) + fontCount(plugin) * kFont;
    for (const Element& e : plugin.elements) {
        if (e.kind != ElementKind::Barcode || barcodes)
            work += elementWork(plugin.header, e, printedText(e, company, values).size());
    }
    return work;
}

} // namespace companion::ticket
