// digit_list.cpp: the digit lists' drawing and their click, wheel and key stepping.
#include "controls/digit_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace tarvelo {
namespace {

constexpr int kDigits = 10;
constexpr int kWheelNotch = 120;

} // namespace

DigitList::DigitList(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QString DigitList::selectedText() const
{
    return index_ < 0 ? QString() : QString::number(index_);
}

void DigitList::setListIndex(int index)
{
    if (index < -1 || index >= kDigits || index == index_)
        return;
    index_ = index;
    update();
}

void DigitList::step(int by)
{
    // The first choice takes the digit on show; after that the list turns like a wheel.
    setListIndex(index_ < 0 ? 0 : (index_ + by + kDigits) % kDigits);
    emit Click();
}

void DigitList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool selected = index_ >= 0;
    const QPalette& pal = palette();
    painter.fillRect(rect(), selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    painter.setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Disabled, QPalette::Text));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, QString::number(selected ? index_ : 0));
    if (hasFocus()) {
        painter.setPen(QPen(pal.color(QPalette::Text), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void DigitList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    step(event->position().y() < height() / 2.0 ? -1 : 1);
}

void DigitList::wheelEvent(QWheelEvent* event)
{
    // Turning the wheel towards the user moves down the list, as in any list.
    wheelDelta_ += event->angleDelta().y();
    while (wheelDelta_ >= kWheelNotch) {
        wheelDelta_ -= kWheelNotch;
        step(-1);
    }
    while (wheelDelta_ <= -kWheelNotch) {
        wheelDelta_ += kWheelNotch;
        step(1);
    }
    event->accept();
}

void DigitList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        step(-1);
    else if (event->key() == Qt::Key_Down)
        step(1);
    else
        QWidget::keyPressEvent(event);
}

} // namespace tarvelo
