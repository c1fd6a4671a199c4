// panel_picture.cpp: the built-in panel picture shipped with the board, and the icon made from it.
#include "board/panel_picture.h"

#include "board/board_layout.h"
#include "digit/digit_render.h"

#include <QPainter>
#include <QPixmap>

namespace tarvelo::board {

QImage BuiltInPanel()
{
    return QImage(QStringLiteral(":/board/panel.png"));
}

QIcon BoardIcon(const QImage& panel)
{
    // The first two fare positions of the first two rows, lit with a few fares.
    QImage corner = panel.copy(QRect(14, 14, 128, 128)).convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&corner);
        const struct { int k; qint16 fare; } lit[] = {{1, 160}, {2, 180}, {13, 210}, {14, 230}};
        for (const auto& cell : lit) {
            DigitRenderParams params;
            params.DegitStyle = 1;
            params.Value = cell.fare;
            QImage digits(kCellSize, QImage::Format_RGB32);
            RenderDigits(digits, params);
            painter.drawImage(cellRect(cell.k).topLeft() - QPoint(14, 14), digits);
        }
    }
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(corner.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

} // namespace tarvelo::board
