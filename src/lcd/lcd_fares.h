// lcd_fares.h: what the LCD shows at a stop, worked out from the fare table without a window.
#pragma once

#include "fare/fare_table.h"
#include "lcd/lcd_extra.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace tarvelo::lcd {

// The ticket numbers in use at a stop: from the start section (cells below it are not the bus's
// this run, as on the LED board) to the largest TicketNo of the stops up to this one, at most 84.
struct TicketRange {
    int first = 1;
    int last = 0;
    int count() const { return last >= first ? last - first + 1 : 0; }
};
TicketRange TicketNumbersInUse(const FareTable& table, int row, int sectionNo);

inline constexpr int kFaresPerPage = 30;
// The pages of that many ticket numbers: at least one, so that a stop with no ticket number in
// use still shows its (empty) table.
int PageCount(int numbers);

// A fare as its row shows it: a number of yen, "無料" for -1, nothing for 0 (no fare yet).
QString FareText(int yen);

// The fares change at a stop when a ticket number in use at the stop before has another cash
// fare here than there: a rider who boarded earlier pays more (or less) from this stop on. The
// first row of the route, and the start section, never mark a change.
bool FaresChangeAt(const FareTable& table, int row, int sectionNo);

struct LcdFare {
    int ticketNo = 0;
    QString cash;
    QString ic;       // empty without IC fares, or where the table gives none
    bool dark = false; // a cash fare of 0, drawn unlit as on the LED board
    bool operator==(const LcdFare&) const = default;
};

struct LcdStopInput {
    const FareTable& table;
    int row;      // the stop shown, 1-based
    int rowCount; // the route's stops
    int sectionNo;
    bool lateNight;
    const QString& routeText;
    const LcdExtra& extra;
};

struct LcdStop {
    QString route;       // the route number without leading zeros
    QString destination; // the last stop's name
    QString name;
    QStringList secondNames; // English first, then Chinese and Korean, shown in turn
    bool fareBoundary = false;
    bool terminus = false;
    bool hasIc = false;
    std::vector<LcdFare> fares; // every ticket number in use, in order

    int pageCount() const;
    // The fares of page p (0-based, taken modulo the page count).
    std::span<const LcdFare> page(int p) const;
};
LcdStop LcdStopAt(const LcdStopInput& in);

} // namespace tarvelo::lcd
