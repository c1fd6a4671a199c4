// face_sheet.h: every segment face at every size, bold and plain, lit and unlit, as one picture.
#pragma once

#include "cell_reader.h"

#include "common/device_pixels.h"
#include "digit/digit_render.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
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
                const QImage row = CellImage(p, ratio);
                const QSize logical = tarvelo::LogicalSize(row);
                rows.push_back(row);
                sheet = QSize(std::max(sheet.width(), logical.width()), sheet.height() + logical.height());
            }
    QImage out = tarvelo::DeviceImage(sheet, ratio);
    out.fill(Qt::black);
    QPainter painter(&out);
    int y = 0;
    for (const QImage& row : rows) {
        painter.drawImage(0, y, row);
        y += tarvelo::LogicalSize(row).height();
    }
    return out;
}

} // namespace digit_test
