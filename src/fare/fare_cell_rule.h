// fare_cell_rule.h: which fares a fare cell of the board shows as written, and what it shows of the others.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tarvelo {

// Data columns 1..84 are the fares of ticket numbers 1..84.
constexpr int kFareDataColumns = 84;
// The fare cells keep the digit cell's default of 4 digit positions; a longer value loses its
// leftmost characters on the board.
constexpr int kFareCellDigits = 4;

// A fare that its cell cannot show as written.
struct FareCellFault {
    enum class Kind {
        Wide,     // more characters than the cell has digits
        Negative, // below zero, and not the marker -1
    };
    Kind kind;
    QString written; // the fare as written
    QString shown;   // what the cell shows of it: its last characters
};

// Nothing for a fare its cell shows as written (-1 included, whose meaning is its own).
std::optional<FareCellFault> FareCellFaultOf(std::int16_t fare);

} // namespace tarvelo
