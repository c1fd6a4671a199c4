// board_icon.cpp: the board's window icon: a corner of the panel picture with a few fares lit.
#include "board/board_icon.h"

#include "board/board_layout.h"
#include "common/device_pixels.h"
#include "digit/digit_render.h"

#include <QPainter>
#include <QPixmap>

namespace tarvelo::board {

QIcon BoardIcon(const QImage& panel)
{
    // The first two fare positions of the first two rows, lit with a few fares.
    const qreal ratio = panel.devicePixelRatio();
    const QPoint corner(14, 14);
    QImage picture = panel.copy(ToDevice(QRect(corner, QSize(128, 128)), ratio)).convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    {
        QPainter painter(&picture);
        const struct { int k; qint16 fare; } lit[] = {{1, 160}, {2, 180}, {13, 210}, {14, 230}};
        for (const auto& cell : lit) {
            DigitRenderParams params;
            params.DegitStyle = 1;
            params.Value = cell.fare;
            QImage digits = DeviceImage(kCellSize, ratio);
            RenderDigits(digits, params);
            painter.drawImage(cellRect(cell.k).topLeft() - corner, digits);
        }
    }
    picture.setDevicePixelRatio(1);
    QIcon icon;
    // Every size the picture has the pixels for: a panel drawn at ratio 2 gives the desktop's
    // larger icons too, none of them enlarged.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        if (size <= picture.width())
            icon.addPixmap(QPixmap::fromImage(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return icon;
}

} // namespace tarvelo::board
