// face_sheet.h: every segment face at every size, bold and plain, lit and unlit, as one picture.
#pragma once

#include "digit/digit_render.h"
#include "digit/digit_size.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace digit_test {

// One row per face, size class and weight: the digits and the minus lit over unlit eights,
// drawn at the given pixel ratio and laid out in logical pixels.
inline QImage FaceSheet(qreal ratio = 1)
{
    std::vector<QImage> rows;
    QSize sheet(0, 0);
    for (qint16 style = 0; style <= 2; ++style)
        for (qint16 size = 0; size <= 3; ++size)
            for (const bool bold : {true, false}) {
                DigitRenderParams p;
                p.DegitStyle = style;
                p.DegitSize = size;
                p.DigitBold = bold;
                p.CharExtra = bold ? 0 : 1;
                p.Keta = 13;
                p.Value = QStringLiteral("-1234567890");
                const DigitSizeClass c = SizeClassOf(size);
                QImage row(QSize(p.Keta * c.digitWidth, c.cellHeight) * ratio, QImage::Format_RGB32);
                row.setDevicePixelRatio(ratio);
                RenderDigits(row, p);
                rows.push_back(row);
                sheet = QSize(std::max(sheet.width(), p.Keta * c.digitWidth), sheet.height() + c.cellHeight);
            }
    QImage out(sheet * ratio, QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::black);
    QPainter painter(&out);
    int y = 0;
    for (const QImage& row : rows) {
        painter.drawImage(0, y, row);
        y += qRound(row.height() / ratio);
    }
    return out;
}

} // namespace digit_test
