// panel_picture.cpp: the built-in panel picture shipped with the board, and the icon made from it.
#include "board/panel_picture.h"

#include <QPixmap>

namespace tarvelo::board {

QImage BuiltInPanel()
{
    return QImage(QStringLiteral(":/board/panel.png"));
}

QIcon BoardIcon(const QImage& panel)
{
    const QImage corner = panel.copy(0, 0, 96, 96);
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(corner.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

} // namespace tarvelo::board
