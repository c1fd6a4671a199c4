// route_data.h: RouteData, everything the route editor holds of one route: its stops, announcement lines, readings, column names and LCD data.
#pragma once

#include "fare/fare_cell_rule.h"
#include "fare/fare_file.h"
#include "lcd/lcd_extra.h"
#include "tape/table.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelo {

// The data columns after the fares, which the editor lets the author name.
constexpr int kFirstNamedColumn = kFareDataColumns + 1;
constexpr int kNamedColumns = kFareColumns - kFareDataColumns;
// On the stops page, after the name, the ticket number and the data columns: the names the LCD
// shows under the Japanese one (英語名, 中国語名, 韓国語名). The column right after data column
// 150 stays none, so that a number typed one column too far is refused rather than made a name.
constexpr int kFirstLcdNameColumn = 3 + kNamedColumns;
constexpr int kLcdNameColumns = 3;

// One stop, one row of the fare data file. Fields the board does not read (the distance) are
// the editor's own and kept in its sidecar file; a field of another file beside the route joins
// here the same way.
struct RouteStop {
    // As route CSV writes it: the text, with bytes that have no exact text form in ⟦ ⟧.
    QString name;
    std::int16_t ticketNo = 0;
    std::array<std::int16_t, kFareColumns> values{}; // values[0] is data column 1
    std::optional<double> distanceKm;                 // from the first stop
    // The stop's record and IC row in NNlcd.csv, which is keyed by row: they travel with the stop.
    lcd::StopNames lcdNames;
    std::vector<std::int16_t> icFares; // [0] ticket 1; empty for no IC row

    std::int16_t fare(int ticket) const { return values[size_t(ticket - 1)]; }
    void setFare(int ticket, std::int16_t fare) { values[size_t(ticket - 1)] = fare; }
    bool operator==(const RouteStop&) const = default;
};

// One line of the announcement file. `raw` holds the line's bytes as read, its line end
// included, so that an unchanged line is written back as it came; an edit empties it.
struct TapeLine {
    TapeEntry entry;
    QByteArray raw;
    bool operator==(const TapeLine& o) const
    {
        return entry.Text == o.entry.Text && entry.Link == o.entry.Link && entry.Flag == o.entry.Flag && raw == o.raw;
    }
};

// One line of readings.csv, comments and blank lines included, kept the same way.
struct ReadingLine {
    QString text; // without its line end
    QByteArray raw;
    bool operator==(const ReadingLine&) const = default;

    // A line that says a reading, "表記,よみ", rather than a comment or a blank.
    bool isEntry() const;
    QString surface() const { return text.section(u',', 0, 0); }
    QString reading() const { return text.section(u',', 1); }
    static ReadingLine entry(const QString& surface, const QString& reading) { return {surface + u',' + reading, {}}; }
};

// How the route's IC fares are given in NNlcd.csv: none, a rule for the whole route, or a table
// of a row per stop (the stops' icFares).
enum class IcFares { None, Less, Floor10Less, Table };
struct IcChoice {
    IcFares kind = IcFares::None;
    int yen = 0; // a rule's yen off the cash fare
    bool byRule() const { return kind == IcFares::Less || kind == IcFares::Floor10Less; }
    bool operator==(const IcChoice&) const = default;
};

struct RouteData {
    std::vector<RouteStop> stops;
    std::vector<TapeLine> tape;
    std::vector<ReadingLine> readings;
    std::vector<QString> columnNames = std::vector<QString>(kNamedColumns); // columns 85..150
    IcChoice ic;
    // How edited lines are written: the line end of the first line read, and the readings'
    // encoding (UTF-8 unless the file was CP932).
    QByteArray tapeLineEnd = QByteArrayLiteral("\r\n");
    QByteArray readingLineEnd = QByteArrayLiteral("\n");
    bool readingsCp932 = false;
};

} // namespace tarvelo
