// backed_picture.h: a picture's backing image, with the drawings on it kept to draw them again at a new pixel ratio.
#pragma once

#include "common/colour.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <vector>

namespace tarvelo::stopname {

class BackedPicture {
public:
    // One drawing on the backing image, in the device pixels of the image's ratio.
    using Drawing = std::function<void(QImage&)>;

    // An erased picture of a logical size in the device pixels of a ratio.
    BackedPicture(QSize size, Colour backColor, Colour foreColor, qreal ratio);

    // The backing image, in the device pixels of the ratio the picture was last shown at.
    const QImage& image() const { return image_; }
    QSize size() const { return size_; }
    // Draws on the backing image and keeps the drawing until the next erase.
    void draw(Drawing drawing);

    Colour backColor() const { return backColor_; }
    // A new background erases the drawing, as a picture's background always does.
    void setBackColor(Colour c);
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour c) { foreColor_ = c; }

    // Erases the drawing to the background colour.
    void erase();
    // A new height brings a fresh, erased backing image.
    void setPictureHeight(int height);
    // The picture comes to a screen of this ratio: at a new one the backing image is made
    // afresh and every drawing since the last erase is drawn on it again.
    void setRatio(qreal ratio);

private:
    void makeImage();

    QSize size_;
    qreal ratio_;
    QImage image_;
    std::vector<Drawing> drawings_;
    Colour backColor_;
    Colour foreColor_;
};

} // namespace tarvelo::stopname
