// preview_box.h: picSeirikenPrev, the console's ticket preview box, a white picture that keeps its drawing.
#pragma once

#include <QImage>
#include <QWidget>

namespace tarvelo {

class PreviewBox : public QWidget {
    Q_OBJECT

public:
    explicit PreviewBox(QWidget* parent = nullptr);

    // The picture the box shows, in the device pixels of its screen; a ticket plug-in draws
    // into it in logical pixels.
    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    // Back to plain white, as a cleared picture box is.
    void Cls();

signals:
    // A right-button press on the box, at a screen position.
    void rightPressed(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

} // namespace tarvelo
