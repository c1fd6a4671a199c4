// strip_window.h: Picture2, the window through which the strip shows: its picture at the strip's top, the background around it.
#pragma once

#include <QWidget>

namespace tarvelo::stopname {

class BackedPicture;

class StripWindow : public QWidget {
    Q_OBJECT

public:
    StripWindow(BackedPicture& strip, QWidget* parent);

    // Where the strip's top edge stands in the window.
    int stripTop() const { return top_; }
    // Moves the strip and, on screen, shows it there at once, as each step of a scroll needs.
    void setStripTop(int top);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BackedPicture& strip_;
    int top_ = 0;
};

} // namespace tarvelo::stopname
