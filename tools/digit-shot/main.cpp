// main.cpp: digit-shot, a fare of 170 in a cell of each segment face, one under the other, drawn in
// the device pixels of a ratio and saved as PNG.
#include "common/device_pixels.h"
#include "digit/digit_render.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const qreal ratio = argc == 3 ? QByteArray(argv[2]).toDouble() : 0;
    if (ratio <= 0) {
        std::fprintf(stderr, "usage: digit-shot OUT.png RATIO\n");
        return 2;
    }
    constexpr QSize kCell(52, 20);
    constexpr int kGap = 4;
    QImage sheet = tarvelo::DeviceImage({kCell.width(), 3 * kCell.height() + 2 * kGap}, ratio);
    sheet.fill(QColor(0x20, 0x20, 0x20));
    QPainter painter(&sheet);
    for (qint16 style = 0; style < 3; ++style) {
        DigitRenderParams p;
        p.DegitStyle = style;
        p.Value = qint16(170);
        QImage cell = tarvelo::DeviceImage(kCell, ratio);
        RenderDigits(cell, p);
        painter.drawImage(0, style * (kCell.height() + kGap), cell);
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "digit-shot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
