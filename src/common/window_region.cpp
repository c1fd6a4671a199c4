// window_region.cpp: the rounded window outline of the board and of the console's keys.
#include "common/window_region.h"

namespace tarvelo {

QRegion RoundRectRegion(const QRect& client)
{
    QRegion region(client);
    for (const QPoint corner : {client.topLeft(), client.topRight(), client.bottomLeft(), client.bottomRight()})
        region -= QRegion(QRect(corner, QSize(1, 1)));
    return region;
}

} // namespace tarvelo
