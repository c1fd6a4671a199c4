// route_files.h: opening a route from its files on disk and saving it back, every file whole or not at all.
#pragma once

#include "route_edit/route_data.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tarvelo {

// Where a route lives: its folder and its number, which name its files NN.hy3, NNtp.csv,
// readings.csv and the editor's sidecar.
struct RouteLocation {
    QString folder;
    QString route;
    QString fareFile() const;
    QString tapeFile() const; // the one on disk when its name differs only in case
    QString readingFile() const;
    QString sidecarFile() const;
    QString lcdFile() const; // NNlcd.csv, the LCD's data
    // The location of a fare data file or route CSV, by its name: "…/25.hy3" is route 25.
    static RouteLocation of(const QString& path);
};

struct RouteOpen {
    std::optional<RouteData> data; // nullopt when refused
    QString error;                 // the board's message, or the reading rule's
    // What was read but cannot be edited, with why: an announcement file the board cannot read
    // is left out and never written over.
    QStringList notes;
    bool tapeKept = false; // the announcement file stays as it is
};

// What a save does with NNlcd.csv beyond the route's other files.
struct LcdSaving {
    // A file there that does not parse is written over only when the author has said so.
    bool replaceUnreadable = false;
    bool removed = false; // out: the route has no LCD data left and the file was removed
};

// A fare data file (.hy3) or a route CSV (.csv) with the files beside it.
RouteOpen OpenRoute(const QString& path);

// Writes the route's files: the fare data file, the announcement file and readings.csv when
// the route has lines for them or they were there, the sidecar, and NNlcd.csv when its data
// changed (removed when none is left). Each file is read back
// before it takes the old one's place; nothing is written when one would not read back as the
// route. The error is empty on success.
QString SaveRoute(const RouteData& route, const RouteLocation& where, bool tapeKept = false, LcdSaving* lcd = nullptr);

} // namespace tarvelo
