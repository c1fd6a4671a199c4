// led_board.h: LedBoard, the LED board (Form1) as a FareBoard: its cells, stop-name strip, clock and panel picture.
#pragma once

#include "board/fare_board.h"

namespace tarvelo::board {
class Form1;
}

namespace tarvelo::console {

class LedBoard final : public board::FareBoard {
public:
    explicit LedBoard(board::Form1& board) : board_(board) {}

    // The fare data file is all the LED board shows of a route.
    void RouteLoaded(const QString&, const QString&) override {}
    void StartLampTest() override;
    void EndLampTest() override;
    void ShowStop(const board::BoardStop& stop) override;
    void ShowStopName(const QString& name) override;
    void ClearDisplay() override;
    void ResumeDisplay() override;
    // The mode's panel picture, built in or the user's file (a file that fails to load keeps
    // the picture the board had, after its message), and its ticket-number colour.
    void SetBacklight(int mode) override;

private:
    board::Form1& board_;
};

} // namespace tarvelo::console
