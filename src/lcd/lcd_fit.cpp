// lcd_fit.cpp: the LCD data checked against its route, stop by stop.
#include "lcd/lcd_fit.h"

#include "lcd/lcd_fares.h"

namespace tarvelo::lcd {

// Collects every mismatch instead of stopping at the first: names beyond the route, then IC rows
// beyond it, then IC rows missing or too short. Data without an IC table ends after the names.
QStringList LcdExtraFaults(const LcdExtra& extra, const FareTable& table, int rowCount)
{
    QStringList faults;
    for (const auto& [row, names] : extra.names) {
        if (row > rowCount)
            faults << QStringLiteral("stop %1: the route has %2 stops").arg(row).arg(rowCount);
    }
    if (extra.icTable.empty())
        return faults;
    for (const auto& [row, fares] : extra.icTable) {
        if (row > rowCount)
            faults << QStringLiteral("ic %1: the route has %2 stops").arg(row).arg(rowCount);
    }
    for (int row = 1; row <= rowCount; ++row) {
        // Section 1 gives the widest range; last does not depend on the section.
        const TicketRange used = TicketNumbersInUse(table, row, 1);
        const auto found = extra.icTable.find(row);
        if (found == extra.icTable.end()) {
            // A missing row matters only once a ticket number is in use.
            if (used.count() > 0)
                faults << QStringLiteral("ic %1: no IC fares for this stop").arg(row);
        } else if (int(found->second.size()) < used.last) {
            // Fares count from ticket 1, so 12 fares with numbers up to 15 leave 13 to 15 without
            // one.
            faults << QStringLiteral("ic %1: %2 fares, but ticket numbers up to %3 are in use")
                          .arg(row)
                          .arg(found->second.size())
                          .arg(used.last);
        }
    }
    return faults;
}

} // namespace tarvelo::lcd
