// route_codec.h: the bytes of the board's files (fare data file, announcement file, readings.csv) to and from RouteData.
#pragma once

#include "route_edit/route_data.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace tarvelo {

// The stops of a fare data file, or the board's message refusing it.
struct StopsRead {
    std::vector<RouteStop> stops;
    QString error;
};
StopsRead StopsOfFareFile(QByteArrayView bytes);
// The stops of a route CSV as hy3tool packs it; the error names the line and column.
StopsRead StopsOfRouteCsv(QByteArrayView bytes);

// The fare data file hy3tool pack writes for these stops, or why it writes none.
struct FareFileWrite {
    QByteArray bytes;
    QString error;
};
FareFileWrite FareFileOfStops(const std::vector<RouteStop>& stops);

// An announcement file's lines, or nullopt where the board fails to read it.
std::optional<std::vector<TapeLine>> TapeLinesOf(QByteArrayView bytes, QByteArray& lineEnd);
// The file's bytes, or nullopt when a text has no faithful CP932 form.
std::optional<QByteArray> TapeFileOf(const std::vector<TapeLine>& lines, const QByteArray& lineEnd);
// A line as written anew: the text quoted where the reader would otherwise cut or trim it.
QString TapeLineText(const TapeEntry& entry);

std::vector<ReadingLine> ReadingLinesOf(QByteArrayView bytes, RouteData& format);
std::optional<QByteArray> ReadingFileOf(const std::vector<ReadingLine>& lines, const RouteData& format);

// The lines of a text file, each with its own line end (CR LF, LF or CR) as it is in the file.
std::vector<QByteArrayView> LinesWithEnds(QByteArrayView bytes);

} // namespace tarvelo
