// lcd_face.cpp: the LCD's two panes painted with QPainter, the fare digits dot by dot on device pixels.
#include "lcd/lcd_face.h"

#include "common/device_pixels.h"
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
constexpr QRgb kDarkText = 0xFF6A7480;
constexpr QRgb kBoundary = 0xFFE03A2E;
constexpr QRgb kRoute = 0xFF1E9E55;

QFont faceFont(int pixels, bool bold = true)
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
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

LcdFace::LcdFace(qreal ratio) : image_(DeviceImage({kWidth, kHeight}, ratio)), digits_(ratio)
{
    image_.fill(Qt::black);
}

void LcdFace::setRatio(qreal ratio)
{
    if (ratio != image_.devicePixelRatio()) {
        image_ = DeviceImage({kWidth, kHeight}, ratio);
        image_.fill(Qt::black);
        digits_ = LcdDigits(ratio);
    }
}

void LcdFace::Draw(const LcdScene& scene)
{
    QPainter p(&image_);
    if (scene.mode == LcdMode::Blank) {
        image_.fill(Qt::black);
        return;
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
    for (const QRect& box : {kFareGrid, kPageMark})
        p.fillRect(box, LcdColour(kBackground, scene.backlight));
    drawPage(p, scene);
    return kFareGrid.united(kPageMark).united(kSecondName);
}

void LcdFace::drawTop(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    const bool lamp = scene.mode == LcdMode::LampTest;
    p.fillRect(kTopBar, LcdColour(kPaneEdge, b));
    p.fillRect(kRouteBadge, LcdColour(kRoute, b));
    drawText(p, kRouteBadge, lamp ? QStringLiteral("888") : scene.stop.route, faceFont(28), LcdColour(kWhite, b),
             Qt::AlignCenter);
    const QString destination = lamp || scene.stop.destination.isEmpty()
                                    ? scene.stop.destination
                                    : scene.stop.destination + QStringLiteral(" 行");
    drawText(p, kDestination, destination, faceFont(30), LcdColour(kWhite, b), Qt::AlignLeft | Qt::AlignVCenter);
}

void LcdFace::drawStop(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    const bool lamp = scene.mode == LcdMode::LampTest;
    p.fillRect(kStopPane, LcdColour(kBackground, b));
    drawText(p, kNextLabel, QStringLiteral("次は"), faceFont(36), LcdColour(kWhite, b),
             Qt::AlignLeft | Qt::AlignVCenter);
    if (lamp || scene.stop.terminus) {
        p.fillRect(kTerminusMark, LcdColour(kBoundary, b));
        drawText(p, kTerminusMark, QStringLiteral("終点"), faceFont(28), LcdColour(kWhite, b), Qt::AlignCenter);
    }
    drawText(p, kStopName, lamp ? QStringLiteral("系統選別中") : scene.stop.name, faceFont(72), LcdColour(kWhite, b),
             Qt::AlignLeft | Qt::AlignVCenter);
    if (lamp || scene.stop.fareBoundary) {
        p.fillRect(kBoundaryMark, LcdColour(kBoundary, b));
        drawText(p, kBoundaryMark, QStringLiteral("運賃区界"), faceFont(32), LcdColour(kWhite, b), Qt::AlignCenter);
    }
}

void LcdFace::drawSecondName(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    p.fillRect(kSecondName, LcdColour(kBackground, b));
    const QStringList& names = scene.stop.secondNames;
    if (names.isEmpty())
        return;
    const QString& name = names[scene.nameTurn % names.size()];
    drawText(p, kSecondName, name, faceFont(40, false), LcdColour(kWhite, b), Qt::AlignLeft | Qt::AlignVCenter);
}

void LcdFace::drawLegend(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    p.fillRect(kFarePane, LcdColour(kBackground, b));
    p.fillRect(QRect(kFarePane.left(), kFarePane.top(), 2, kFarePane.height()), LcdColour(kPaneEdge, b));
    const QFont legend = faceFont(20);
    drawText(p, kLegend, QStringLiteral("整理券番号"), legend, LcdColour(kWhite, b), Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, kLegend.adjusted(140, 0, 0, 0), QStringLiteral("現金"), legend, LcdColour(kWhite, b),
             Qt::AlignLeft | Qt::AlignVCenter);
    if (scene.mode == LcdMode::LampTest || scene.stop.hasIc)
        drawText(p, kLegend.adjusted(210, 0, 0, 0), QStringLiteral("IC"), legend, LcdColour(kIc, b),
                 Qt::AlignLeft | Qt::AlignVCenter);
}

void LcdFace::drawPage(QPainter& p, const LcdScene& scene)
{
    const int b = scene.backlight;
    const bool lamp = scene.mode == LcdMode::LampTest;
    const int pages = scene.stop.pageCount();
    if (lamp || pages > 1) {
        const QString mark = lamp ? QStringLiteral("8/8")
                                  : QStringLiteral("%1/%2").arg(scene.page % pages + 1).arg(pages);
        drawText(p, kPageMark, mark, faceFont(20), LcdColour(kWhite, b), Qt::AlignRight | Qt::AlignVCenter);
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
    const QRgb back = LcdColour(kCellBack, b).rgb();
    p.fillRect(cell, back);
    const QRect band = kTicketBand.translated(cell.topLeft());
    const QRgb bandColour = LcdColour(fare.dark ? kDark : kBand, b).rgb();
    p.fillRect(band, bandColour);
    const QString number = scene.mode == LcdMode::LampTest ? QStringLiteral("**") : QString::number(fare.ticketNo);
    digits_.Draw(p, number, band, kTicketDot, LcdColour(fare.dark ? kDarkText : kWhite, b).rgb(), bandColour);
    const auto row = [&](const QRect& box, const QString& text, int dot, QRgb colour) {
        if (text.isEmpty())
            return;
        if (text.front().isDigit() || text.front() == u'*')
            digits_.Draw(p, text, box.translated(cell.topLeft()), dot, LcdColour(colour, b).rgb(), back);
        else
            drawText(p, box.translated(cell.topLeft()), text, faceFont(20), LcdColour(colour, b), Qt::AlignCenter);
    };
    row(kCashRow, fare.dark ? QStringLiteral("0") : fare.cash, kCashDot, fare.dark ? kDark : kWhite);
    row(kIcRow, fare.ic, kIcDot, kIc);
}

} // namespace tarvelo::lcd
