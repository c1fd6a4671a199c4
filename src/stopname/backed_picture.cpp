// backed_picture.cpp: a picture's backing image: erased, drawn again at a new ratio, blitted on paint.
#include "stopname/backed_picture.h"

#include "common/device_pixels.h"

#include <QPaintEvent>
#include <QPainter>

namespace tarvelo::stopname {

BackedPicture::BackedPicture(QSize size, Colour backColor, Colour foreColor, QWidget* parent)
    : QWidget(parent), backColor_(backColor), foreColor_(foreColor)
{
    // Every pixel comes from the image, so Qt need not clear behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
    erase();
}

void BackedPicture::draw(Drawing drawing)
{
    drawing(image_);
    drawings_.push_back(std::move(drawing));
    update();
}

void BackedPicture::setBackColor(Colour c)
{
    backColor_ = c;
    erase();
}

void BackedPicture::erase()
{
    drawings_.clear();
    makeImage();
    update();
}

void BackedPicture::setPictureHeight(int height)
{
    resize(width(), height);
    erase();
}

void BackedPicture::makeImage()
{
    image_ = DeviceImage(size(), devicePixelRatio());
    image_.fill(toQColor(backColor_));
}

void BackedPicture::paintEvent(QPaintEvent*)
{
    if (image_.devicePixelRatio() != devicePixelRatio()) {
        makeImage();
        for (const Drawing& drawing : drawings_)
            drawing(image_);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

} // namespace tarvelo::stopname
