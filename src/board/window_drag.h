// window_drag.h: moves a top-level window with the mouse while the left button is held.
#pragma once

#include <QPoint>

class QWidget;

namespace tarvelo::board {

// Hands the move to the window system when it takes it; where it refuses (some platforms and
// offscreen rendering have no system move), follows the mouse itself until the button is released.
class WindowDrag {
public:
    explicit WindowDrag(QWidget* window) : window_(window) {}

    void press(const QPoint& globalPos);
    void move(const QPoint& globalPos);
    void release();

private:
    QWidget* window_;
    bool following_ = false;
    QPoint offset_;
};

} // namespace tarvelo::board
