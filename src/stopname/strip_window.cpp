// strip_window.cpp: the strip's window, painted from the strip's picture at the strip's top.
#include "stopname/strip_window.h"

#include "stopname/backed_picture.h"

#include <QPainter>
#include <QRegion>

namespace tarvelo::stopname {

StripWindow::StripWindow(BackedPicture& strip, QWidget* parent) : QWidget(parent), strip_(strip)
{
    // Every pixel comes from the strip or the background, so Qt need not clear behind them first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A scroll step paints the one window synchronously; moving a child window instead would have
// Qt shift its pixels, work out what came into view and paint that on a later pass of the loop.
void StripWindow::setStripTop(int top)
{
    if (top == top_)
        return;
    top_ = top;
    if (isVisible())
        repaint();
}

void StripWindow::paintEvent(QPaintEvent*)
{
    strip_.setRatio(devicePixelRatio());
    QPainter painter(this);
    const QRect shown(QPoint(0, top_), strip_.size());
    for (const QRect& around : QRegion(rect()).subtracted(shown))
        painter.fillRect(around, palette().window());
    painter.drawImage(shown.topLeft(), strip_.image());
}

} // namespace tarvelo::stopname
