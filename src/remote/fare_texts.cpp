// fare_texts.cpp: the LCD's current page as bus structures, and their marshalling.
#include "remote/fare_texts.h"

#include "lcd/lcd_window.h"

#include <QDBusMetaType>

namespace tarvelo::remote {

FareTexts ShownFareTexts(const lcd::LcdWindow& lcd)
{
    FareTexts texts;
    // The page's order is kept, and a page without fares gives an empty list.
    for (const lcd::LcdFare& fare : lcd.shownFares())
        texts.append({fare.ticketNo, fare.cash, fare.ic});
    return texts;
}

QDBusArgument& operator<<(QDBusArgument& out, const FareText& fare)
{
    out.beginStructure();
    // The order of the fields makes the signature (iss); operator>> must read them in the same
    // order.
    out << fare.ticketNo << fare.cash << fare.ic;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, FareText& fare)
{
    in.beginStructure();
    in >> fare.ticketNo >> fare.cash >> fare.ic;
    in.endStructure();
    return in;
}

void RegisterFareTexts()
{
    // The element type needs registering as well as the list, because the list's signature a(iss)
    // is built from it.
    qDBusRegisterMetaType<FareText>();
    qDBusRegisterMetaType<FareTexts>();
}

} // namespace tarvelo::remote
