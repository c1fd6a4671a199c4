// fare_board.h: FareBoard, what the console writes to a fare board, of either kind: the LED board or the LCD.
#pragma once

#include "board/board_layout.h"
#include "digit/digit_value.h"
#include "fare/fare_table.h"

#include <array>
#include <optional>

namespace tarvelo::board {

// Cell k's new value at [k] (1..84); cells the update leaves alone hold nothing.
using CellValues = std::array<std::optional<DigitValue>, kCellCount + 1>;

// A stop as the display update brings it: the loaded route, where it stands, and the LED cells'
// values worked out from it.
struct BoardStop {
    const FareTable& table;
    int row;      // the stop shown, 1-based
    int rowCount; // the route's stops
    int sectionNo;
    const QString& routeText;
    bool lateNight;
    const CellValues& cells;
};

// The console drives every board it has through these, in the same order, whichever is shown.
class FareBoard {
public:
    virtual ~FareBoard() = default;

    // A route has loaded from baseName's files in the fare data folder.
    virtual void RouteLoaded(const QString& folder, const QString& baseName) = 0;
    // The route setting's lamp test lights everything, then ends before the start stop is shown.
    virtual void StartLampTest() = 0;
    virtual void EndLampTest() = 0;
    // The fares of a stop; its name follows once the ticket preview is drawn.
    virtual void ShowStop(const BoardStop& stop) = 0;
    virtual void ShowStopName(const QString& name) = 0;
    // Display clear blanks the board; undoing it shows the current stop again after Resume.
    virtual void ClearDisplay() = 0;
    virtual void ResumeDisplay() = 0;
    // OFF, ON1, ON2.
    virtual void SetBacklight(int mode) = 0;
};

} // namespace tarvelo::board
