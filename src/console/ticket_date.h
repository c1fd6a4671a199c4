// ticket_date.h: the date printed on the preview ticket, by the options' date mode.
#pragma once

#include <QDate>
#include <QString>

namespace tarvelo {
class OptionStore;
}

namespace tarvelo::console {

enum class TicketDateMode {
    Today,     // the system date at every drawing
    HeldDate,  // the system date taken at route setting
    Fixed,     // the fixed date of the options (yyyy/mm/dd)
};

TicketDateMode TicketDateModeFrom(const OptionStore& options);

// The date a route setting holds: today as mm-dd-yyyy, or the fixed date in the fixed mode.
QString HeldDateFor(TicketDateMode mode, const QString& fixedDate, const QDate& today);

// The date a display update passes to the ticket: today, the held date or the fixed date.
QString TicketDateText(TicketDateMode mode, const QString& heldDate, const QString& fixedDate, const QDate& today);

} // namespace tarvelo::console
