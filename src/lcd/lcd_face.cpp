// lcd_face.cpp: the LCD's two panes painted with QPainter from cached glyphs: the next stop, the fare cells and their pages.
#include "lcd/lcd_face.h"

#include "common/device_pixels.h"
#include "lcd/lcd_layout.h"

#include <QPainter>
#include <QRegion>

namespace tarvelo::lcd {
namespace {

// Paints an LcdScene into one image kept between calls. Draw lays the ground once for a backlight,
// remembered in backdrop_, then repaints the route bar, stop, second name, legend and fare page
// over it. DrawTurn repaints only the second name and the fare page, so it relies on an earlier
// Draw of the same stop and backlight. Each part fills its own boxes before writing, because the
// image still holds the previous scene. The colours here are at full brightness and go through
// LcdColour before use.
constexpr QRgb kBackground = 0xFF0B1016;
constexpr QRgb kPaneEdge = 0xFF27313D;
constexpr QRgb kCellBack = 0xFF18202A;
constexpr QRgb kBand = 0xFF2458A6;
constexpr QRgb kWhite = 0xFFF4F6F8;
constexpr QRgb kIc = 0xFFFFB020;
constexpr QRgb kDark = 0xFF3A4450;
constexpr QRgb kDarkText = 0xFF6A7480;
constexpr QRgb kBoundary = 0xFFE03A2E;
constexpr QRgb kRoute = 0xFF1E9E55;

// Sizes are logical pixels: LcdText::Draw reads the font's pixelSize() and multiplies it by the
// device ratio itself, so a font set in points would not work there.
QFont faceFont(int pixels, bool bold = true)
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// Scales each channel by the backlight's percentage, rounding down; a backlight outside 0..2 is
// clamped. At backlight 0, kWhite's red 244 becomes 244 * 60 / 100 = 146. The result is opaque.
QColor LcdColour(QRgb full, int backlight)
{
    static constexpr int kPercent[] = {60, 85, 100};
    const int percent = kPercent[std::clamp(backlight, 0, 2)];
    return QColor(qRed(full) * percent / 100, qGreen(full) * percent / 100, qBlue(full) * percent / 100);
}

LcdFace::LcdFace(qreal ratio) : image_(DeviceImage({kWidth, kHeight}, ratio)), digits_(ratio), text_(ratio)
{
    image_.fill(Qt::black);
}

// A new ratio needs a new image and new glyph caches, since both are sized in device pixels. The
// face stays black until the next Draw; DrawTurn alone would not restore it.
void LcdFace::setRatio(qreal ratio)
{
    if (ratio != image_.devicePixelRatio()) {
        image_ = DeviceImage({kWidth, kHeight}, ratio);
        // The new image has no ground yet, so the next Draw must lay it even if the backlight is
        // unchanged.
        backdrop_ = -1;
        image_.fill(Qt::black);
        digits_ = LcdDigits(ratio);
        text_ = LcdText(ratio);
    }
}

void LcdFace::Draw(const LcdScene& scene)
{
    QPainter p(&image_);
    if (scene.mode == LcdMode::Blank) {
        image_.fill(Qt::black);
        // The black fill wiped the bar and the fixed label too, so the next visible scene has to
        // lay the ground again.
        backdrop_ = -1;
        return;
    }
    // The panes' ground, the top bar and the labels that never change are drawn once for a
    // backlight; each stop then fills only the boxes it writes in.
    if (backdrop_ != scene.backlight) {
        const int b = scene.backlight;
        image_.fill(LcdColour(kBackground, b));
        p.fillRect(kTopBar, LcdColour(kPaneEdge, b));
        p.fillRect(QRect(kFarePane.left(), kFarePane.top(), 2, kFarePane.height()), LcdColour(kPaneEdge, b));
        text_.Draw(p, kNextLabel, QStringLiteral("次は"), faceFont(36), LcdColour(kWhite, b),
                   Qt::AlignLeft | Qt::AlignVCenter);
        backdrop_ = b;
    }
    drawTop(p, scene);
    drawStop(p, scene);
    drawSecondName(p, scene);
    drawLegend(p, scene);
    drawPage(p, scene);
}

QRect LcdFace::DrawTurn(const LcdScene& scene)
{
    if (scene.mode != LcdMode::Stop)
        return {};
    QPainter p(&image_);
    drawSecondName(p, scene);
    drawPage(p, scene);
    // One rectangle round all three boxes, larger than what was painted: it starts at (20, 62) and
    // measures 938 by 474, taking in the stop name as well.
    return kFareGrid.united(kPageMark).united(kSecondName);
}

void LcdFace::drawTop(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    const bool lamp = scene.mode == LcdMode::LampTest;
    p.fillRect(kRouteBadge, LcdColour(kRoute, b));
    p.fillRect(kDestination, LcdColour(kPaneEdge, b));
    text_.Draw(p, kRouteBadge, lamp ? QStringLiteral("888") : scene.stop.route, faceFont(28), LcdColour(kWhite, b),
             Qt::AlignCenter);
    // The suffix is added only to a real destination, so an empty one does not leave it standing
    // alone.
    const QString destination = lamp || scene.stop.destination.isEmpty()
                                    ? scene.stop.destination
                                    : scene.stop.destination + QStringLiteral(" 行");
    text_.Draw(p, kDestination, destination, faceFont(30), LcdColour(kWhite, b), Qt::AlignLeft | Qt::AlignVCenter);
}

void LcdFace::drawStop(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    const bool lamp = scene.mode == LcdMode::LampTest;
    const bool terminus = lamp || scene.stop.terminus;
    // Filling with the background when the mark is off erases one left by the previous stop.
    p.fillRect(kTerminusMark, LcdColour(terminus ? kBoundary : kBackground, b));
    if (terminus)
        text_.Draw(p, kTerminusMark, QStringLiteral("終点"), faceFont(28), LcdColour(kWhite, b), Qt::AlignCenter);
    p.fillRect(kStopName, LcdColour(kBackground, b));
    text_.Draw(p, kStopName, lamp ? QStringLiteral("系統選別中") : scene.stop.name, faceFont(72), LcdColour(kWhite, b),
             Qt::AlignLeft | Qt::AlignVCenter);
    const bool boundary = lamp || scene.stop.fareBoundary;
    p.fillRect(kBoundaryMark, LcdColour(boundary ? kBoundary : kBackground, b));
    if (boundary)
        text_.Draw(p, kBoundaryMark, QStringLiteral("運賃区界"), faceFont(32), LcdColour(kWhite, b), Qt::AlignCenter);
}

void LcdFace::drawSecondName(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    // Cleared before the early return, so that a stop without second names does not keep the last
    // stop's.
    p.fillRect(kSecondName, LcdColour(kBackground, b));
    const QStringList& names = scene.stop.secondNames;
    if (names.isEmpty())
        return;
    // The turn counter may run past the list: with three names, turn 4 shows index 1, the second.
    const QString& name = names[scene.nameTurn % names.size()];
    text_.Draw(p, kSecondName, name, faceFont(40, false), LcdColour(kWhite, b), Qt::AlignLeft | Qt::AlignVCenter);
}

void LcdFace::drawLegend(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    p.fillRect(kLegend, LcdColour(kBackground, b));
    const QFont legend = faceFont(20);
    text_.Draw(p, kLegend, QStringLiteral("整理券番号"), legend, LcdColour(kWhite, b), Qt::AlignLeft | Qt::AlignVCenter);
    // Moving only the left edge sets the column heads inside the one legend box, at x 548 and 618.
    text_.Draw(p, kLegend.adjusted(140, 0, 0, 0), QStringLiteral("現金"), legend, LcdColour(kWhite, b),
             Qt::AlignLeft | Qt::AlignVCenter);
    if (scene.mode == LcdMode::LampTest || scene.stop.hasIc)
        text_.Draw(p, kLegend.adjusted(210, 0, 0, 0), QStringLiteral("IC"), legend, LcdColour(kIc, b),
                 Qt::AlignLeft | Qt::AlignVCenter);
}

void LcdFace::drawPage(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    const bool lamp = scene.mode == LcdMode::LampTest;
    const int pages = scene.stop.pageCount();
    p.fillRect(kPageMark, LcdColour(kBackground, b));
    if (lamp || pages > 1) {
        // The same modulo as in LcdStop::page, so mark and cells agree: page 5 of 3 reads "3/3".
        // pageCount() is at least 1, so there is no division by zero.
        const QString mark = lamp ? QStringLiteral("8/8")
                                  : QStringLiteral("%1/%2").arg(scene.page % pages + 1).arg(pages);
        text_.Draw(p, kPageMark, mark, faceFont(20), LcdColour(kWhite, b), Qt::AlignRight | Qt::AlignVCenter);
    }
    const LcdFare lit{88, QStringLiteral("*****"), QStringLiteral("*****"), false};
    // In the lamp test a single lit fare stands for all 30 cells, hence index 0 in the loop below.
    const std::span<const LcdFare> fares = lamp ? std::span(&lit, 1) : scene.stop.page(scene.page);
    const int cells = lamp ? kFaresPerPage : int(fares.size());
    // The ground between the cells and where no cell is; each cell fills its own.
    QRegion ground(kFareGrid);
    // A last page with 10 fares leaves 20 places to the ground fill, which wipes the cells of a
    // fuller page shown before.
    for (int k = 0; k < cells; ++k)
        ground -= CellRect(k);
    for (const QRect& part : ground)
        p.fillRect(part, LcdColour(kBackground, b));
    for (int k = 0; k < cells; ++k)
        drawCell(p, CellRect(k), fares[lamp ? 0 : size_t(k)], scene);
}

void LcdFace::drawCell(QPainter& p, const QRect& cell, const LcdFare& fare, const LcdScene& scene)
{
    const int b = scene.backlight;
    const QRgb back = LcdColour(kCellBack, b).rgb();
    const QRect band = kTicketBand.translated(cell.topLeft());
    // Starts below the ticket band, which gets its own colour next, so the two fills do not
    // overlap.
    p.fillRect(cell.adjusted(0, band.height(), 0, 0), back);
    const QRgb bandColour = LcdColour(fare.dark ? kDark : kBand, b).rgb();
    p.fillRect(band, bandColour);
    const QString number = scene.mode == LcdMode::LampTest ? QStringLiteral("**") : QString::number(fare.ticketNo);
    digits_.Draw(p, number, band, kTicketDot, LcdColour(fare.dark ? kDarkText : kWhite, b).rgb(), bandColour);
    // The first character picks the renderer: digits and the lamp test's asterisks go to the dot
    // digits, other text such as "無料" to LcdText. An empty text leaves the row as filled above.
    const auto row = [&](const QRect& box, const QString& text, int dot, QRgb colour) {
        if (text.isEmpty())
            return;
        if (text.front().isDigit() || text.front() == u'*')
            digits_.Draw(p, text, box.translated(cell.topLeft()), dot, LcdColour(colour, b).rgb(), back);
        else
            text_.Draw(p, box.translated(cell.topLeft()), text, faceFont(20), LcdColour(colour, b), Qt::AlignCenter);
    };
    // FareText gives nothing for a fare of 0, so a dark cell supplies its own "0" in the unlit
    // colour.
    row(kCashRow, fare.dark ? QStringLiteral("0") : fare.cash, kCashDot, fare.dark ? kDark : kWhite);
    row(kIcRow, fare.ic, kIcDot, kIc);
}

} // namespace tarvelo::lcd
