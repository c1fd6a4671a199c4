// backed_picture.cpp: the backing image of a picture, erased to its background and blitted on paint.
#include "stopname/backed_picture.h"

#include <QPaintEvent>
#include <QPainter>

namespace tarvelo::stopname {

BackedPicture::BackedPicture(QSize size, Colour backColor, Colour foreColor, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32), backColor_(backColor), foreColor_(foreColor)
{
    // Every pixel comes from the image, so Qt need not clear behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
    erase();
}

void BackedPicture::setBackColor(Colour c)
{
    backColor_ = c;
    erase();
}

void BackedPicture::erase()
{
    image_.fill(toQColor(backColor_));
    update();
}

void BackedPicture::setPictureHeight(int height)
{
    image_ = QImage(width(), height, QImage::Format_RGB32);
    resize(width(), height);
    erase();
}

void BackedPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

} // namespace tarvelo::stopname
