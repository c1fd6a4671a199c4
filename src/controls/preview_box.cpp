// preview_box.cpp: the ticket preview box: its picture, clearing, painting and the right press.
#include "controls/preview_box.h"

#include "common/device_pixels.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarvelo {

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent) {}

void PreviewBox::Cls()
{
    picture_.fill(Qt::white);
    update();
}

void PreviewBox::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, picture_);
}

void PreviewBox::resizeEvent(QResizeEvent*)
{
    // A new size (the plug-in's ticket size) starts from a clear picture, in the device pixels
    // of the screen, so that the plug-in's drawing in logical pixels comes out sharp.
    picture_ = DeviceImage(size(), devicePixelRatio());
    Cls();
}

void PreviewBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit rightPressed(event->globalPosition().toPoint());
}

} // namespace tarvelo
