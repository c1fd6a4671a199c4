// backward_scroll_bar.cpp: the backward value of the console's scroll bars over an ordinary scroll bar.
#include "controls/backward_scroll_bar.h"

namespace tarvelo {

BackwardScrollBar::BackwardScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    connect(this, &QScrollBar::valueChanged, this, [this] { emit barValueChanged(barValue()); });
}

void BackwardScrollBar::setEnds(int left, int right)
{
    left_ = left;
    setRange(0, left - right);
}

} // namespace tarvelo
