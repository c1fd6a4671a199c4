// window_drag.cpp: moves a top-level window with the mouse while the left button is held.
#include "board/window_drag.h"

#include <QWidget>
#include <QWindow>

namespace tarvelo::board {

void WindowDrag::press(const QPoint& globalPos)
{
    QWindow* handle = window_->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    following_ = true;
    offset_ = globalPos - window_->pos();
}

void WindowDrag::move(const QPoint& globalPos)
{
    if (following_)
        window_->move(globalPos - offset_);
}

void WindowDrag::release()
{
    following_ = false;
}

} // namespace tarvelo::board
