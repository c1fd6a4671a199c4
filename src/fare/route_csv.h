// route_csv.h: a route as comma-separated text (one line per stop) to and from the fare data file.
//
// Canonical form, the one that dump writes and that pack turns back into the same bytes:
// UTF-8 without a byte-order mark, no header line, one line per stop ended by LF:
//   name,ticket number,data column 1,...,data column 150
// Numbers in plain decimal with a leading "-" when negative. The name is put in double quotes
// (doubling any quote inside) only when it holds a comma, a quote, CR or LF.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tarvelo {

struct RouteCsvResult {
    QByteArray bytes;  // the output, empty when refused
    QString error;     // why it was refused; empty on success
    int line = 0;      // where, when the error points into the input (1-based; 0 = whole input)
    int column = 0;    // field number on that line, 1 = name, 2 = ticket number, 3.. data columns
};

// The canonical CSV of a fare data file's bytes; refused as the program would refuse the file
// at start section 1.
RouteCsvResult DumpRouteCsv(QByteArrayView fareFile);

// The fare data file for a route CSV in UTF-8 or CP932 (valid UTF-8 is taken as UTF-8).
// Also takes CR LF line ends, a byte-order mark and quoted numbers.
RouteCsvResult PackRouteCsv(QByteArrayView csv);

} // namespace tarvelo
