// panel_face.cpp: draws the board's built-in panel picture from the board's own layout tables.
#include "board/panel_face.h"

#include "board/board_layout.h"
#include "common/device_pixels.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace tarvelo::board {
namespace {

const QColor kFrameTop(196, 208, 199);
const QColor kFrameBottom(160, 174, 164);
const QColor kHighlight(232, 238, 233);
const QColor kShadow(92, 104, 96);
const QColor kBezelTop(44, 50, 46);
const QColor kBezelBottom(28, 32, 29);
const QColor kGridFill(14, 15, 14);
const QColor kGridLine(58, 62, 59);
const QColor kField(128, 128, 128);
const QColor kUnlit(150, 150, 150);

// The black grid reaches a few pixels past the outermost labels and cells.
constexpr int kGridMargin = 5;
constexpr int kBezel = 4;

QRect gridRect()
{
    return QRect(QPoint(kColumnTable[0].cellX - kGridMargin, kRowTable[0].labelY - kGridMargin),
                 QPoint(kColumnTable[kColumns - 1].labelX + kLabelSize.width() - 1 + kGridMargin,
                        kRowTable[kRows - 1].cellY + kCellSize.height() - 1 + kGridMargin));
}

// Fills the device pixels of logical rectangle r, so that its edges stay crisp at any ratio
// and neighbouring fills meet without a seam.
void fill(QPainter& p, const QRect& r, const QBrush& brush)
{
    const qreal ratio = p.device()->devicePixelRatio();
    const QRect device = ToDevice(r, ratio);
    p.fillRect(QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio), brush);
}

// A line one logical pixel wide, from and to the pixels given (both included).
void line(QPainter& p, QPoint from, QPoint to, const QColor& colour)
{
    fill(p, QRect(from, to), colour);
}

// A raised (or, swapped, sunken) one-pixel edge around r.
void drawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    line(p, r.topLeft(), r.topRight(), topLeft);
    line(p, r.topLeft(), r.bottomLeft(), topLeft);
    line(p, r.bottomLeft(), r.bottomRight(), bottomRight);
    line(p, r.topRight(), r.bottomRight(), bottomRight);
}

void drawFrame(QPainter& p)
{
    const QRect face(0, 0, kPanelWidth, kPanelHeight);
    QLinearGradient shade(0, 0, 0, kPanelHeight);
    shade.setColorAt(0, kFrameTop);
    shade.setColorAt(1, kFrameBottom);
    fill(p, face, shade);
    drawEdge(p, face, kHighlight, kShadow);
    drawEdge(p, face.adjusted(1, 1, -1, -1), kFrameTop.lighter(108), kFrameBottom.darker(115));

    // The grid window sits in a dark bezel set into the frame: the frame's edge around it is
    // dark above and left and lit below and right, as a recess is.
    const QRect bezel = gridRect().adjusted(-kBezel, -kBezel, kBezel, kBezel);
    QLinearGradient bezelShade(0, bezel.top(), 0, bezel.bottom());
    bezelShade.setColorAt(0, kBezelTop);
    bezelShade.setColorAt(1, kBezelBottom);
    fill(p, bezel, bezelShade);
    drawEdge(p, bezel.adjusted(-1, -1, 1, 1), kShadow, kHighlight);
    drawEdge(p, gridRect().adjusted(-1, -1, 1, 1), Qt::black, kBezelBottom.lighter(140));
}

void drawScrew(QPainter& p, const QPointF& centre)
{
    QRadialGradient dome(centre - QPointF(1.2, 1.2), 5);
    dome.setColorAt(0, QColor(236, 240, 237));
    dome.setColorAt(1, QColor(120, 130, 123));
    p.setPen(QPen(kShadow, 0.8));
    p.setBrush(dome);
    p.drawEllipse(centre, 3.6, 3.6);
    p.setPen(QPen(QColor(80, 88, 83), 1.0));
    p.drawLine(centre + QPointF(-2.2, 1.4), centre + QPointF(2.2, -1.4));
}

void drawScrews(QPainter& p)
{
    const QRect grid = gridRect();
    const double left = grid.left() / 2.0;
    const double right = (grid.right() + kPanelWidth) / 2.0;
    const double top = grid.top() / 2.0;
    const double bottom = (grid.bottom() + kPanelHeight) / 2.0;
    for (const QPointF c : {QPointF(left, top), QPointF(right, top), QPointF(left, bottom), QPointF(right, bottom)})
        drawScrew(p, c);
}

// Separators run through the middle of the gaps between neighbouring positions.
void drawGrid(QPainter& p)
{
    const QRect grid = gridRect();
    fill(p, grid, kGridFill);
    for (int c = 0; c + 1 < kColumns; ++c) {
        const int end = std::max(kColumnTable[c].cellX, kColumnTable[c].labelX) + kCellSize.width();
        const int next = std::min(kColumnTable[c + 1].cellX, kColumnTable[c + 1].labelX);
        const int x = (end + next - 1) / 2;
        line(p, {x, grid.top() + 2}, {x, grid.bottom() - 2}, kGridLine);
    }
    for (int r = 0; r + 1 < kRows; ++r) {
        const int end = kRowTable[r].cellY + kCellSize.height();
        const int y = (end + kRowTable[r + 1].labelY - 1) / 2;
        line(p, {grid.left() + 2, y}, {grid.right() - 2, y}, kGridLine);
    }
}

// One unlit "8": seven bevelled segments inside a digit position of the field.
void drawUnlitEight(QPainter& p, const QRectF& box)
{
    const double w = 2.0;                        // segment thickness
    const double l = box.left() + 2.5, r = box.right() - 2.5;
    const double t = box.top() + 2.5, b = box.bottom() - 2.5, m = (t + b) / 2;
    auto across = [&](double y) {
        return QPolygonF({{l + 1, y}, {l + 1 + w / 2, y - w / 2}, {r - 1 - w / 2, y - w / 2}, {r - 1, y},
                          {r - 1 - w / 2, y + w / 2}, {l + 1 + w / 2, y + w / 2}});
    };
    auto down = [&](double x, double y0, double y1) {
        return QPolygonF({{x, y0 + 1}, {x + w / 2, y0 + 1 + w / 2}, {x + w / 2, y1 - 1 - w / 2}, {x, y1 - 1},
                          {x - w / 2, y1 - 1 - w / 2}, {x - w / 2, y0 + 1 + w / 2}});
    };
    p.setPen(Qt::NoPen);
    p.setBrush(kUnlit);
    for (const QPolygonF& segment : {across(t), across(m), across(b), down(l, t, m), down(r, t, m),
                                     down(l, m, b), down(r, m, b)})
        p.drawPolygon(segment);
}

// A position's field: grey, with four unlit eights.
void drawField(QPainter& p, const QRect& field)
{
    fill(p, field, kField);
    constexpr int kDigits = 4;
    const double digitWidth = double(field.width()) / kDigits;
    for (int d = 0; d < kDigits; ++d)
        drawUnlitEight(p, QRectF(field.left() + d * digitWidth, field.top(), digitWidth, field.height()));
}

// At a whole-number ratio every field starts on a whole device pixel, so that all of them come
// out pixel for pixel alike: one is drawn and copied to the others, which saves drawing some
// two thousand smoothed segments at every start. At other ratios each is drawn where it is.
void drawFields(QPainter& p, qreal ratio)
{
    if (ratio != std::floor(ratio)) {
        for (int k = 1; k <= kCellCount; ++k)
            drawField(p, cellRect(k));
        return;
    }
    QImage one = DeviceImage(kCellSize, ratio);
    {
        QPainter painter(&one);
        painter.setRenderHints(p.renderHints());
        drawField(painter, QRect(QPoint(0, 0), kCellSize));
    }
    for (int k = 1; k <= kCellCount; ++k)
        p.drawImage(cellRect(k).topLeft(), one);
}

} // namespace

QImage DrawPanelFace(qreal ratio)
{
    QImage face = DeviceImage({kPanelWidth, kPanelHeight}, ratio);
    QPainter p(&face);
    drawFrame(p);
    drawGrid(p);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 1; k <= kCellCount; ++k)
        fill(p, labelRect(k), Qt::black);
    drawFields(p, ratio);
    drawScrews(p);
    return face;
}

} // namespace tarvelo::board
