// board_switch.h: BoardSwitch, which shows the board of the kind chosen, the LED board or the LCD, in the other's place.
#pragma once

#include "board/board_kind.h"

#include <QObject>

class QWidget;

namespace tarvelo::lcd {
class LcdWindow;
}

namespace tarvelo {

// Both boards follow every operation of the console; only the chosen one is shown. The LED
// board's position is the board's position in the settings file, so it follows the LCD's
// while the LCD is shown.
class BoardSwitch final : public QObject {
    Q_OBJECT

public:
    BoardSwitch(QWidget& led, lcd::LcdWindow& lcd);

    // The board of the kind in force.
    QWidget& shown() const;
    // The start: the chosen board appears where the LED board was placed.
    void ShowChosen();
    void Show(board::BoardKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& led_;
    lcd::LcdWindow& lcd_;
};

} // namespace tarvelo
