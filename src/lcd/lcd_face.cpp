// lcd_face.cpp: the LCD's two panes painted with QPainter, the fare digits dot by dot on device pixels.
#include "lcd/lcd_face.h"

#include "common/device_pixels.h"
#include "lcd/lcd_glyphs.h"
#include "lcd/lcd_layout.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tarvelo::lcd {
namespace {

constexpr QRgb kBackground = 0xFF0B1016;
constexpr QRgb kPaneEdge = 0xFF27313D;
constexpr QRgb kCellBack = 0xFF18202A;
constexpr QRgb kBand = 0xFF2458A6;
constexpr QRgb kWhite = 0xFFF4F6F8;
constexpr QRgb kIc = 0xFFFFB020;
constexpr QRgb kDark = 0xFF3A4450;
constexpr QRgb kBoundary = 0xFFE03A2E;
constexpr QRgb kRoute = 0xFF1E9E55;

QFont faceFont(int pixels, bool bold = true)
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void fillBox(QPainter& p, const QRect& box, const QColor& colour)
{
    p.fillRect(box, colour);
}

void drawText(QPainter& p, const QRect& box, const QString& text, const QFont& font, const QColor& colour,
              Qt::Alignment align)
{
    const FittedText fitted = FitText(text, font, font.pixelSize(), box.width());
    p.save();
    p.setFont(fitted.font);
    p.setPen(colour);
    if (fitted.across < 1.0) {
        p.translate(box.left(), 0);
        p.scale(fitted.across, 1.0);
        p.drawText(QRectF(0, box.top(), box.width() / fitted.across, box.height()), int(align), text);
    } else {
        p.drawText(box, int(align), text);
    }
    p.restore();
}

// The lamp test lights every dot of a digit.
const Glyph kAllDots{0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F};

} // namespace

QColor LcdColour(QRgb full, int backlight)
{
    static constexpr int kPercent[] = {60, 85, 100};
    const int percent = kPercent[std::clamp(backlight, 0, 2)];
    return QColor(qRed(full) * percent / 100, qGreen(full) * percent / 100, qBlue(full) * percent / 100);
}

FittedText FitText(const QString& text, QFont font, int pixels, int width)
{
    font.setPixelSize(pixels);
    const qreal full = QFontMetricsF(font).horizontalAdvance(text);
    if (full <= width || full <= 0)
        return {font, 1.0};
    const int smaller = std::max(pixels / 2, int(pixels * width / full));
    font.setPixelSize(smaller);
    const qreal shrunk = QFontMetricsF(font).horizontalAdvance(text);
    return {font, shrunk <= width ? 1.0 : width / shrunk};
}

int DigitsWidth(const QString& digits, int dot)
{
    return digits.isEmpty() ? 0 : int(digits.size()) * (kGlyphColumns + 1) * dot - dot;
}

void DrawDigits(QPainter& p, const QString& digits, const QRect& box, int dot, const QColor& colour)
{
    const qreal ratio = p.device()->devicePixelRatioF();
    const int left = box.left() + (box.width() - DigitsWidth(digits, dot)) / 2;
    const int top = box.top() + (box.height() - kGlyphRows * dot) / 2;
    // Each dot covers whole device pixels, so that the digits stay sharp at any ratio.
    const auto dotRect = [ratio](const QRect& logical) {
        const QRect d = ToDevice(logical, ratio);
        return QRectF(d.x() / ratio, d.y() / ratio, d.width() / ratio, d.height() / ratio);
    };
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const char16_t c = digits[i].unicode();
        const Glyph& glyph = c == u'*' ? kAllDots : kDigitGlyphs[size_t(c - u'0') % 10];
        const int x0 = left + int(i) * (kGlyphColumns + 1) * dot;
        for (int r = 0; r < kGlyphRows; ++r) {
            for (int col = 0; col < kGlyphColumns; ++col) {
                if (glyph[size_t(r)] & (0x10 >> col))
                    p.fillRect(dotRect(QRect(x0 + col * dot, top + r * dot, dot, dot)), colour);
            }
        }
    }
}

LcdFace::LcdFace(qreal ratio) : image_(DeviceImage({kWidth, kHeight}, ratio))
{
    image_.fill(Qt::black);
}

void LcdFace::setRatio(qreal ratio)
{
    if (ratio != image_.devicePixelRatio()) {
        image_ = DeviceImage({kWidth, kHeight}, ratio);
        image_.fill(Qt::black);
    }
}

void LcdFace::Draw(const LcdScene& scene)
{
    QPainter p(&image_);
    if (scene.mode == LcdMode::Blank) {
        image_.fill(Qt::black);
        return;
    }
    fillBox(p, QRect(0, 0, kWidth, kHeight), LcdColour(kBackground, scene.backlight));
    drawTop(p, scene);
    drawStop(p, scene);
    drawSecondName(p, scene);
    drawFares(p, scene);
}

QRect LcdFace::DrawTurn(const LcdScene& scene)
{
    if (scene.mode != LcdMode::Stop)
        return {};
    QPainter p(&image_);
    drawSecondName(p, scene);
    drawFares(p, scene);
    return kFarePane.united(kSecondName);
}

void LcdFace::drawTop(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    const bool lamp = scene.mode == LcdMode::LampTest;
    fillBox(p, kTopBar, LcdColour(kPaneEdge, b));
    fillBox(p, kRouteBadge, LcdColour(kRoute, b));
    drawText(p, kRouteBadge, lamp ? QStringLiteral("888") : scene.stop.route, faceFont(28), LcdColour(kWhite, b),
             Qt::AlignCenter);
    const QString destination = lamp || scene.stop.destination.isEmpty()
                                    ? scene.stop.destination
                                    : scene.stop.destination + QStringLiteral(" 行");
    drawText(p, kDestination, destination, faceFont(30), LcdColour(kWhite, b), Qt::AlignLeft | Qt::AlignVCenter);
    fillBox(p, QRect(kStopPane.right() + 1, kStopPane.top(), 2, kStopPane.height()), LcdColour(kPaneEdge, b));
}

void LcdFace::drawStop(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    const bool lamp = scene.mode == LcdMode::LampTest;
    drawText(p, kNextLabel, QStringLiteral("次は"), faceFont(36), LcdColour(kWhite, b),
             Qt::AlignLeft | Qt::AlignVCenter);
    if (lamp || scene.stop.terminus) {
        fillBox(p, kTerminusMark, LcdColour(kBoundary, b));
        drawText(p, kTerminusMark, QStringLiteral("終点"), faceFont(28), LcdColour(kWhite, b), Qt::AlignCenter);
    }
    drawText(p, kStopName, lamp ? QStringLiteral("系統選別中") : scene.stop.name, faceFont(72), LcdColour(kWhite, b),
             Qt::AlignLeft | Qt::AlignVCenter);
    if (lamp || scene.stop.fareBoundary) {
        fillBox(p, kBoundaryMark, LcdColour(kBoundary, b));
        drawText(p, kBoundaryMark, QStringLiteral("運賃区界"), faceFont(32), LcdColour(kWhite, b), Qt::AlignCenter);
    }
}

void LcdFace::drawSecondName(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    fillBox(p, kSecondName, LcdColour(kBackground, b));
    const QStringList& names = scene.stop.secondNames;
    if (names.isEmpty())
        return;
    const QString& name = names[scene.nameTurn % names.size()];
    drawText(p, kSecondName, name, faceFont(40, false), LcdColour(kWhite, b), Qt::AlignLeft | Qt::AlignVCenter);
}

void LcdFace::drawFares(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    const bool lamp = scene.mode == LcdMode::LampTest;
    fillBox(p, kFarePane, LcdColour(kBackground, b));
    const QFont legend = faceFont(20);
    drawText(p, kLegend, QStringLiteral("整理券番号"), legend, LcdColour(kWhite, b), Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, kLegend.adjusted(140, 0, 0, 0), QStringLiteral("現金"), legend, LcdColour(kWhite, b),
             Qt::AlignLeft | Qt::AlignVCenter);
    if (lamp || scene.stop.hasIc)
        drawText(p, kLegend.adjusted(210, 0, 0, 0), QStringLiteral("IC"), legend, LcdColour(kIc, b),
                 Qt::AlignLeft | Qt::AlignVCenter);
    const int pages = scene.stop.pageCount();
    if (lamp || pages > 1) {
        const QString mark = lamp ? QStringLiteral("8/8")
                                  : QStringLiteral("%1/%2").arg(scene.page % pages + 1).arg(pages);
        drawText(p, kPageMark, mark, legend, LcdColour(kWhite, b), Qt::AlignRight | Qt::AlignVCenter);
    }
    if (lamp) {
        for (int k = 0; k < kFaresPerPage; ++k)
            drawCell(p, CellRect(k), LcdFare{88, QStringLiteral("*****"), QStringLiteral("*****"), false}, scene);
        return;
    }
    const std::span<const LcdFare> fares = scene.stop.page(scene.page);
    for (size_t k = 0; k < fares.size(); ++k)
        drawCell(p, CellRect(int(k)), fares[k], scene);
}

void LcdFace::drawCell(QPainter& p, const QRect& cell, const LcdFare& fare, const LcdScene& scene)
{
    const int b = scene.backlight;
    fillBox(p, cell, LcdColour(kCellBack, b));
    const QRect band = kTicketBand.translated(cell.topLeft());
    fillBox(p, band, LcdColour(fare.dark ? kDark : kBand, b));
    drawText(p, band, QString::number(fare.ticketNo), faceFont(18), LcdColour(fare.dark ? kDark : kWhite, b).lighter(),
             Qt::AlignCenter);
    const auto row = [&](const QRect& box, const QString& text, int dot, QRgb colour) {
        if (text.isEmpty())
            return;
        if (text.front().isDigit() || text.front() == u'*')
            DrawDigits(p, text, box.translated(cell.topLeft()), dot, LcdColour(colour, b));
        else
            drawText(p, box.translated(cell.topLeft()), text, faceFont(20), LcdColour(colour, b), Qt::AlignCenter);
    };
    row(kCashRow, fare.dark ? QStringLiteral("0") : fare.cash, kCashDot, fare.dark ? kDark : kWhite);
    row(kIcRow, fare.ic, kIcDot, kIc);
}

} // namespace tarvelo::lcd
