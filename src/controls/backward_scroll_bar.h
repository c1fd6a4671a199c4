// backward_scroll_bar.h: BackwardScrollBar, a horizontal scroll bar whose value falls as its thumb moves right.
#pragma once

#include <QScrollBar>

namespace tarvelo {

// Arrows, wheel, keys and dragging all move the thumb the way they point; only the value runs
// backwards, from `left` at the left end down to `right` at the right end.
class BackwardScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit BackwardScrollBar(QWidget* parent = nullptr);

    void setEnds(int left, int right);
    int barValue() const { return left_ - value(); }
    void setBarValue(int v) { setValue(left_ - v); }

signals:
    void barValueChanged(int v);

private:
    int left_ = 0;
};

} // namespace tarvelo
