// board_switch.cpp: the kind chosen on the menu or over the bus shown at once, where the other board stood.
#include "app/board_switch.h"

#include "lcd/lcd_window.h"

#include <QEvent>

namespace tarvelo {

// Swaps two windows in one place. A choice signalled by BoardChoice reaches Show, which moves the
// chosen board to the other's position before swapping them, while the event filter copies the
// visible LCD's moves to the LED board.
BoardSwitch::BoardSwitch(QWidget& led, lcd::LcdWindow& lcd) : led_(led), lcd_(lcd)
{
    board::BoardChoice& choice = board::BoardChoice::instance();
    // The signal tells only of later changes, so the value in force is set here.
    lcd_.setPageSeconds(choice.pageSeconds());
    connect(&choice, &board::BoardChoice::kindChosen, this, &BoardSwitch::Show);
    connect(&choice, &board::BoardChoice::pageSecondsChosen, &lcd_, &lcd::LcdWindow::setPageSeconds);
    lcd_.installEventFilter(this);
}

QWidget& BoardSwitch::shown() const
{
    return board::BoardChoice::instance().kind() == board::BoardKind::Lcd ? static_cast<QWidget&>(lcd_) : led_;
}

void BoardSwitch::ShowChosen()
{
    Show(board::BoardChoice::instance().kind());
}

void BoardSwitch::Show(board::BoardKind kind)
{
    QWidget& next = kind == board::BoardKind::Lcd ? static_cast<QWidget&>(lcd_) : led_;
    QWidget& other = &next == &led_ ? static_cast<QWidget&>(lcd_) : led_;
    // At the start neither is visible: the LCD then takes the LED board's position, and the LED
    // board stays put.
    if (other.isVisible())
        next.move(other.pos());
    else if (&next == &lcd_)
        next.move(led_.pos());
    other.hide();
    next.show();
    next.raise();
}

bool BoardSwitch::eventFilter(QObject* watched, QEvent* event)
{
    // Moves of a hidden LCD are ignored, so they cannot displace the LED board.
    if (watched == &lcd_ && event->type() == QEvent::Move && lcd_.isVisible())
        led_.move(lcd_.pos());
    return false;
}

} // namespace tarvelo
