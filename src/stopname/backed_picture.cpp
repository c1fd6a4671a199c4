// backed_picture.cpp: a picture's backing image: erased, drawn on, and drawn again at a new ratio.
#include "stopname/backed_picture.h"

#include "common/device_pixels.h"

namespace tarvelo::stopname {

// Keeps an image together with the list of callbacks that painted it. draw() runs a callback and
// stores it, erase() drops the list and refills the image, and setRatio() rebuilds the image and
// replays the list in order.
BackedPicture::BackedPicture(QSize size, Colour backColor, Colour foreColor, qreal ratio)
    : size_(size), ratio_(ratio), backColor_(backColor), foreColor_(foreColor)
{
    erase();
}

void BackedPicture::draw(Drawing drawing)
{
    drawing(image_);
    drawings_.push_back(std::move(drawing));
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
}

void BackedPicture::setPictureHeight(int height)
{
    size_.setHeight(height);
    erase();
}

void BackedPicture::setRatio(qreal ratio)
{
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    // Calls makeImage() and not erase(), which would also empty the list replayed below.
    makeImage();
    for (const Drawing& drawing : drawings_)
        drawing(image_);
}

void BackedPicture::makeImage()
{
    image_ = DeviceImage(size_, ratio_);
    image_.fill(toQColor(backColor_));
}

} // namespace tarvelo::stopname
