// window_region.cpp: the board's rounded window outline.
#include "board/window_region.h"

namespace tarvelo::board {

QRegion RoundRectRegion(const QRect& client)
{
    QRegion region(client);
    for (const QPoint corner : {client.topLeft(), client.topRight(), client.bottomLeft(), client.bottomRight()})
        region -= QRegion(QRect(corner, QSize(1, 1)));
    return region;
}

} // namespace tarvelo::board
