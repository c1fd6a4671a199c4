// ticket_render.h: draws a ticket plug-in's ticket with one call's values through a QPainter.
#pragma once

#include "companion/ticket/ticket_plugin.h"
#include "companion/ticket/ticket_values.h"

class QPainter;

namespace companion::ticket {

// Draws in logical pixels from (0, 0) to the ticket's width and height, clipped to them,
// leaving the painter's state as it was. Barcodes that cannot print are left out.
void drawTicket(QPainter& painter, const TicketPlugin& plugin, const DrawArgs& args);

} // namespace companion::ticket
