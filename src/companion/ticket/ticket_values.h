// ticket_values.h: the values of one drawing call, and what the placeholders and barcodes make of them.
#pragma once

#include "companion/ticket/ticket_plugin.h"
#include "companion/ticket/ticket_template.h"

#include <QString>
#include <optional>

namespace companion::ticket {

// {stop} prints at most this many characters of the stop name. A fare file may hold 65,535, but
// the widest box of a ticket cannot show this many legibly at an ordinary scale, and a text
// narrowed to its box draws each of its letters afresh at every stop.
constexpr qsizetype kMaxStopChars = 256;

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

// What element e prints with these values: a text its own text, or the company's for its id; a
// barcode its digits; a line or a rectangle nothing.
QString printedText(const Element& e, const Company* company, const FieldValues& values);

// Barcodes print only for a route of 1..MaxRoute at a stop of StopFrom..StopTo.
bool barcodesPrint(const TicketHeader& header, const DrawArgs& args);

} // namespace companion::ticket
