// fare_texts.h: what the LCD shows on its current page, as (ticket number, cash, IC) for a remote caller.
#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

namespace tarvelo::lcd {
class LcdWindow;
}

namespace tarvelo::remote {

// One fare of the page, as the bus carries it: (iss).
struct FareText {
    int ticketNo = 0;
    QString cash; // "" for a dark fare (0), "無料" for a free ride
    QString ic;   // "" without an IC fare
    bool operator==(const FareText&) const = default;
};
using FareTexts = QList<FareText>;

// The page the LCD shows now; none while it is blank or in the lamp test.
FareTexts ShownFareTexts(const lcd::LcdWindow& lcd);

QDBusArgument& operator<<(QDBusArgument& out, const FareText& fare);
const QDBusArgument& operator>>(const QDBusArgument& in, FareText& fare);
// The bus knows the type once this has run; the remote's creation runs it.
void RegisterFareTexts();

} // namespace tarvelo::remote

Q_DECLARE_METATYPE(tarvelo::remote::FareText)
