// device_pixels.cpp: rounding logical coordinates to device pixels, and images sized in device pixels.
#include "common/device_pixels.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

int ToDevice(double logical, qreal ratio)
{
    // Unlike std::round, which takes halves away from zero: -1 at ratio 1.5 is -1.5 and gives -1,
    // not -2.
    return int(std::floor(logical * ratio + 0.5));
}

QRect ToDevice(const QRect& logical, qreal ratio)
{
    // Without this return the minimum of one pixel below would give an empty rectangle an area.
    if (logical.isEmpty())
        return {ToDevice(logical.x(), ratio), ToDevice(logical.y(), ratio), 0, 0};
    const int left = ToDevice(logical.left(), ratio);
    const int top = ToDevice(logical.top(), ratio);
    // QRect::right() is one less than this edge. At ratio 1.5, x 0 and x 1, each 1 wide, become 0
    // to 2 and 2 to 3.
    const int right = std::max(ToDevice(logical.left() + logical.width(), ratio), left + 1);
    const int bottom = std::max(ToDevice(logical.top() + logical.height(), ratio), top + 1);
    return {left, top, right - left, bottom - top};
}

QSize ToDevice(QSize logical, qreal ratio)
{
    return ToDevice(QRect(QPoint(0, 0), logical), ratio).size();
}

QImage DeviceImage(QSize logical, qreal ratio)
{
    // The pixels start uninitialised, so the caller must paint them all.
    QImage image(ToDevice(logical, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

QSize LogicalSize(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    // 3 at ratio 1.5 was snapped to 5, and 5 / 1.5 = 3.33 rounds back to 3.
    return {qRound(image.width() / ratio), qRound(image.height() / ratio)};
}

} // namespace tarvelo
