// backed_picture.h: a child picture that keeps its drawing in a backing image and paints from it.
#pragma once

#include "common/colour.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace tarvelo::stopname {

class BackedPicture : public QWidget {
    Q_OBJECT

public:
    // One drawing on the backing image, in the device pixels of the image's ratio.
    using Drawing = std::function<void(QImage&)>;

    BackedPicture(QSize size, Colour backColor, Colour foreColor, QWidget* parent);

    // The backing image, in the device pixels of the picture's screen.
    const QImage& image() const { return image_; }
    // Draws on the backing image and keeps the drawing until the next erase, so that the
    // picture can draw it again when it comes to a screen of another pixel ratio.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void makeImage();

    QImage image_;
    std::vector<Drawing> drawings_;
    Colour backColor_;
    Colour foreColor_;
};

} // namespace tarvelo::stopname
