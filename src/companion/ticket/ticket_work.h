// ticket_work.h: what drawing one ticket may cost, estimated from a plug-in's elements, and the most it may cost.
#pragma once

#include "companion/ticket/ticket_plugin.h"
#include "companion/ticket/ticket_values.h"

#include <QtGlobal>

namespace companion::ticket {

// Drawing work, in estimated nanoseconds of an ordinary desktop computer at device pixel ratio 1.
using Work = qint64;

// The most one ticket may cost. The preview is drawn again at every stop, so a plug-in whose
// ticket could cost more is refused when it is read.
constexpr Work kMaxTicketWork = 40'000'000;

// The most the template can print: {stop} at kMaxStopChars, {company} at longestCompany,
// numbers, dates and times at their widest.
qsizetype longestText(const Template& t, qsizetype longestCompany);

// The most any ticket of a plug-in can cost, and the largest part of it: the fonts as a whole,
// or one element.
struct WorstWork {
    Work total = 0;
    Work fonts = 0;
    int fontCount = 0; // the different families, sizes and weights
    const Element* costliest = nullptr;
    Work costliestWork = 0;
};

// Whatever the values and the company: every text at its longest.
WorstWork worstTicketWork(const TicketPlugin& plugin);

// What drawing the ticket with these values costs, counted from what each element prints.
Work ticketWork(const TicketPlugin& plugin, const DrawArgs& args);

} // namespace companion::ticket
