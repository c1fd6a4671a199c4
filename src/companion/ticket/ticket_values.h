// ticket_values.h: the values of one drawing call, and what the placeholders and barcodes make of them.
#pragma once

#include "companion/ticket/ticket_plugin.h"
#include "companion/ticket/ticket_template.h"

#include <QString>
#include <optional>

namespace companion::ticket {

// The drawing call's values as the caller hands them over.
struct DrawArgs {
    QString stopName, date, time;
    int route = 0, ticketNo = 0, stopPos = 0, corpIndex = -1;
};

// The date forms the program passes, "mm-dd-yyyy" and "yyyy/mm/dd"; nullopt for anything else.
std::optional<QDate> parseTicketDate(const QString& text);
// "hh:mm:ss" or "hh:mm".
std::optional<QTime> parseTicketTime(const QString& text);

// The company at corpIndex, the first one when the index names none, nullptr when there are none.
const Company* chosenCompany(const TicketPlugin& plugin, int corpIndex);

// The placeholders' values for this call, the company and its direction flag included.
FieldValues resolveFields(const TicketPlugin& plugin, const DrawArgs& args);

// Barcodes print only for a route of 1..MaxRoute at a stop of StopFrom..StopTo.
bool barcodesPrint(const TicketHeader& header, const DrawArgs& args);

} // namespace companion::ticket
