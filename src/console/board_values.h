// board_values.h: the values a display update writes into the fare cells for one stop.
#pragma once

#include "board/fare_board.h"
#include "digit/digit_value.h"
#include "fare/fare_table.h"

#include <array>
#include <optional>

namespace tarvelo {
class OptionStore;
}

namespace tarvelo::console {

// The late-night fare: twice the fare, except the marker -1, which stays -1. A double that
// no longer fits 16 bits is given as the true 32-bit value, never wrapped.
DigitValue LateNightFare(std::int16_t fare);

// The information digits the options place over chosen cells (cells 1..84, column 1..150).
struct InfoDigits {
    bool stopOrder = false;
    bool countFromZero = false;
    int stopOrderCell = 1;
    bool ticketNo = false;
    int ticketNoCell = 1;
    bool routeNo = false;
    int routeNoCell = 1;
    bool dataColumn = false;
    int dataColumnCell = 1;
    int column = 1;
};

// Read from the options: a check box is on only when ticked; a list position p is cell or column p + 1.
InfoDigits InfoDigitsFrom(const OptionStore& options);

struct StopDisplay {
    const FareRow& row;
    int n;                   // the row shown, 1-based
    int sectionNo;           // first fare cell written
    const QString& routeText;
    bool lateNight;
};

// The fares go from the start section on; the information digits follow in their order and win
// over the fares and over each other.
using board::CellValues;
CellValues BoardValues(const StopDisplay& stop, const InfoDigits& info);

} // namespace tarvelo::console
