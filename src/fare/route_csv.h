// route_csv.h: a route as comma-separated text (one line per stop) to and from the fare data file.
//
// Canonical form, the one that dump writes and that pack turns back into the same bytes:
// UTF-8 without a byte-order mark, no header line, one line per stop ended by LF:
//   name,ticket number,data column 1,...,data column 150
// Numbers in plain decimal with a leading "-" when negative. The name is put in double quotes
// (doubling any quote inside) only when it holds a comma or a quote; name bytes without an exact
// text form and control characters are written in hexadecimal between ⟦ and ⟧ (see
// stop_name_csv.h), so that dump followed by pack gives back the fare data file's very bytes.
#pragma once

#include "fare/fare_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace tarvelo {

// The most a route CSV can take and still be packed. A dump writes at most 5.5 bytes for a name
// byte (a lone control byte beside a half-width kana: "⟦01⟧ｱ" for 2 bytes) and 3.5 for a
// record's numbers, so every dump of every fare data file stays within it.
constexpr qint64 kMaxRouteCsvSize = 6 * kMaxFareFileSize;

// Something the output will hold that its author may not mean; it is written all the same.
struct RouteCsvWarning {
    QString text;
    int line = 0;   // where in the CSV (1-based); 0 = not tied to a line
    int column = 0; // field number on that line, 1 = name, 2 = ticket number, 3.. data columns
};

struct RouteCsvResult {
    QByteArray bytes;  // the output, empty when refused
    QString error;     // why it was refused; empty on success
    int line = 0;      // where, when the error points into the input (1-based; 0 = whole input)
    int column = 0;    // field number on that line, 1 = name, 2 = ticket number, 3.. data columns
    QList<RouteCsvWarning> warnings;
};

// The canonical CSV of a fare data file's bytes; refused as the program would refuse the file
// at start section 1, or as no fare data file at all. Warns, naming the stop, of each name
// whose bytes it keeps in ⟦ ⟧.
RouteCsvResult DumpRouteCsv(QByteArrayView fareFile);

// One stop as a line of the canonical form, name given as its CSV text (StopNameToCsv).
void AppendRouteCsvLine(QByteArray& out, const QString& name, std::int16_t ticketNo,
    const std::array<std::int16_t, kFareColumns>& values);

// The fare data file for a route CSV in UTF-8 or CP932 (valid UTF-8 is taken as UTF-8).
// Also takes CR LF line ends, a byte-order mark, quoted numbers and blank lines after the last
// stop. Warns of fares that a fare cell cannot show as written.
RouteCsvResult PackRouteCsv(QByteArrayView csv);

} // namespace tarvelo
