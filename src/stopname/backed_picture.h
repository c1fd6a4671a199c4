// backed_picture.h: a child picture that keeps its drawing in a backing image and paints from it.
#pragma once

#include "common/colour.h"

#include <QImage>
#include <QWidget>

namespace tarvelo::stopname {

class BackedPicture : public QWidget {
    Q_OBJECT

public:
    BackedPicture(QSize size, Colour backColor, Colour foreColor, QWidget* parent);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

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
    QImage image_;
    Colour backColor_;
    Colour foreColor_;
};

} // namespace tarvelo::stopname
