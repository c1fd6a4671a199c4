// device_pixels.h: logical pixels mapped onto a screen's device pixels, edges snapped to whole pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace tarvelo {

// The device pixel edge nearest to a logical coordinate; halves go right and down.
int ToDevice(double logical, qreal ratio);

// Each edge snapped on its own, so that neighbouring rectangles meet without a gap or an overlap.
// Below ratio 1 a rectangle with an area still keeps one device pixel each way.
QRect ToDevice(const QRect& logical, qreal ratio);
QSize ToDevice(QSize logical, qreal ratio);

// An RGB32 image of the device pixels of a logical size that carries the ratio: QPainter draws
// into it in logical pixels, and a widget shows it at its logical size.
QImage DeviceImage(QSize logical, qreal ratio);

// The logical size an image covers, in whole logical pixels.
QSize LogicalSize(const QImage& image);

} // namespace tarvelo
