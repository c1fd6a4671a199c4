// ticket_date.cpp: the three date modes of the ticket and the mm-dd-yyyy form of the system date.
#include "console/ticket_date.h"

#include "options/option_store.h"

namespace tarvelo::console {
namespace {

// Chooses the ticket's date text from the options' mode and a day given by the caller, so the
// clock is not read here. HeldDateFor() makes the text that TicketDateText() later takes back as
// heldDate. 5 March 2026 becomes "03-05-2026"; the fixed date passes through unchanged.
QString systemDate(const QDate& today)
{
    return today.toString(QStringLiteral("MM-dd-yyyy"));
}

} // namespace

TicketDateMode TicketDateModeFrom(const OptionStore& options)
{
    if (options.isSelected(u"Option4(0)"))
        return TicketDateMode::Today;
    if (options.isSelected(u"Option4(1)"))
        return TicketDateMode::HeldDate;
    // Also the result when no Option4 button is selected.
    return TicketDateMode::Fixed;
}

QString HeldDateFor(TicketDateMode mode, const QString& fixedDate, const QDate& today)
{
    return mode == TicketDateMode::Fixed ? fixedDate : systemDate(today);
}

QString TicketDateText(TicketDateMode mode, const QString& heldDate, const QString& fixedDate, const QDate& today)
{
    switch (mode) {
    case TicketDateMode::Today: return systemDate(today);
    case TicketDateMode::HeldDate: return heldDate;
    case TicketDateMode::Fixed: break;
    }
    return fixedDate;
}

} // namespace tarvelo::console
