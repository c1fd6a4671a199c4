// barcode.h: the bars of a ticket's barcode, encoded by libzint from the digits it carries.
#pragma once

#include "companion/ticket/ticket_plugin.h"

#include <QString>
#include <optional>
#include <vector>

namespace companion::ticket {

// One dark bar: where it starts and how wide it is in modules, and how far down the bar area
// it reaches from the top (0..1; the guard bars of a JAN code reach further than the rest).
struct Bar {
    int start = 0, width = 0;
    float top = 0, bottom = 1;
};

struct Bars {
    int modules = 0; // the width of the whole code in modules
    std::vector<Bar> bars;
    QString caption; // the digits as printed under the bars, check digit included
};

// digits padded as the type needs: NW-7 framed by the start and stop letters A ... A; ITF
// led by a 0 to an even count; Code 39 as it is; JAN zero-padded on the left to 12 digits,
// then its check digit. nullopt when there is nothing to encode or the type cannot carry it.
std::optional<Bars> encodeBarcode(BarcodeType type, const QString& digits);

} // namespace companion::ticket
