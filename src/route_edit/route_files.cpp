// route_files.cpp: the route's files read through the shared reading rule and written through QSaveFile, checked before they replace the old ones.
#include "route_edit/route_files.h"

#include "common/outside_file.h"
#include "fare/fare_file_refusal.h"
#include "fare/route_csv.h"
#include "route_edit/route_codec.h"
#include "route_edit/route_lcd.h"
#include "route_edit/route_sidecar.h"
#include "speech/reading/reading_file.h"
#include "tape/file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace tarvelo {
namespace {

// A file beside the route: nullopt when absent; a file there that the rule refuses is an error.
std::optional<QByteArray> readBeside(const QString& path, qint64 cap, QString& error)
{
    // Absence is tested first so that a missing file leaves error untouched; a caller tells it
    // from a refused file by error alone, as both return nullopt.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    OutsideFile file(path);
    std::optional<QByteArray> bytes = file.readAll(cap);
    // error is written on failure and never cleared, so one string can be passed through several
    // reads and checked once after them. If more than one fails, the last message stays.
    if (!bytes)
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return bytes;
}

// One file waiting to be written. SaveRoute gathers them all before opening any for writing, so a
// failed check returns with the disk untouched.
struct Pending {
    QString path;
    QByteArray bytes;
};

} // namespace

QString RouteLocation::fareFile() const
{
    return QDir(folder).filePath(route + QStringLiteral(".hy3"));
}

QString RouteLocation::tapeFile() const
{
    return TapeFilePath(QDir(folder).path() + u'/', route);
}

QString RouteLocation::readingFile() const
{
    // The name does not contain the route number, so all routes in a folder share this file.
    return QDir(folder).filePath(kReadingFileName);
}

QString RouteLocation::sidecarFile() const
{
    return QDir(folder).filePath(SidecarFileName(route));
}

QString RouteLocation::lcdFile() const
{
    return lcd::LcdExtraPath(QDir(folder).path() + u'/', route).shown();
}

RouteLocation RouteLocation::of(const QString& path)
{
    const QFileInfo info(path);
    // Only the last suffix is cut, so "25.old.csv" gives route "25.old". The absolute folder keeps
    // the location valid if the working directory changes.
    return {info.absolutePath(), info.completeBaseName()};
}

RouteOpen OpenRoute(const QString& path)
{
    // data is filled in only at the very end, so every early return leaves it nullopt with error
    // saying why.
    RouteOpen result;
    OutsideFile file(path);
    // Anything not ending in .csv, in either case, is read as a fare data file.
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    if (!file.isOpen()) {
        result.error = FareOpenFailureText(path, file);
        return result;
    }
    // A fare data file is read as the board reads it, nothing past the longest route; a CSV whole.
    const std::optional<QByteArray> bytes = csv ? file.readAll(kMaxRouteCsvSize) : file.readHead(kMaxFareFileSize);
    if (!bytes) {
        result.error = file.errorString();
        return result;
    }
    StopsRead stops = csv ? StopsOfRouteCsv(*bytes) : StopsOfFareFile(*bytes);
    if (!stops.error.isEmpty()) {
        result.error = stops.error;
        return result;
    }
    RouteData data;
    data.stops = std::move(stops.stops);
    const RouteLocation where = RouteLocation::of(path);
    QString error;
    if (const auto tape = readBeside(where.tapeFile(), kMaxTapeFileSize, error)) {
        // The line end of the file goes straight into data, where SaveRoute later takes it for
        // edited lines.
        if (auto lines = TapeLinesOf(*tape, data.tapeLineEnd)) {
            data.tape = std::move(*lines);
        } else {
            // The caller must hand this flag back to SaveRoute. data.tape is empty here, and
            // without the flag a save would take the route for one with no announcements and go on
            // to replace the file.
            result.tapeKept = true;
            result.notes << QStringLiteral("%1: 放送データとして読めない行があるため、編集せずそのまま残します")
                                .arg(QDir::toNativeSeparators(where.tapeFile()));
        }
    }
    if (const auto readings = readBeside(where.readingFile(), kMaxReadingFileSize, error))
        data.readings = ReadingLinesOf(*readings, data);
    // The stops must already be in data, because the distances kept in the sidecar belong to them.
    if (const auto sidecar = readBeside(where.sidecarFile(), kMaxSidecarSize, error))
        ReadSidecar(*sidecar, data);
    // A file that exists but could not be read refuses the whole route. Opening without it would
    // let the next save replace it with empty data.
    if (!error.isEmpty()) {
        result.error = error;
        return result;
    }
    // LCD data that does not parse is said once and left out; the file stays until replaced.
    const lcd::LcdExtraLoad extra = lcd::LoadLcdExtra(FilePath(where.lcdFile()));
    if (extra.error.isEmpty())
        ApplyLcdExtra(extra.extra, data);
    else
        result.notes << extra.error + QStringLiteral("\nLCD のデータなしで開きます。LCD のデータを編集して保存するときに置き換えるかを尋ねます");
    result.data = std::move(data);
    return result;
}

QString SaveRoute(const RouteData& route, const RouteLocation& where, bool tapeKept, LcdSaving* lcd)
{
    std::vector<Pending> files;
    const FareFileWrite fare = FareFileOfStops(route.stops);
    if (!fare.error.isEmpty())
        return fare.error;
    // Read back as the board will: the same stops, or nothing is written.
    const StopsRead back = StopsOfFareFile(fare.bytes);
    // Only the fields the fare file carries are compared; distance, LCD names and IC fares would
    // differ on every stop that has them, since they are stored elsewhere.
    auto sameStop = [](const RouteStop& a, const RouteStop& b) {
        return a.name == b.name && a.ticketNo == b.ticketNo && a.values == b.values;
    };
    // Both ranges are given with their ends, so a different number of stops fails as well as a
    // changed one.
    if (!back.error.isEmpty() || !std::equal(back.stops.begin(), back.stops.end(), route.stops.begin(), route.stops.end(), sameStop))
        return QStringLiteral("%1: 書いた運賃データが同じに読み戻せないため、保存しませんでした").arg(where.fareFile());
    files.push_back({where.fareFile(), fare.bytes});

    const QString tapePath = where.tapeFile();
    // An empty list is still written when the file exists; otherwise deleting the last
    // announcement would leave the old lines on disk.
    if (!tapeKept && (!route.tape.empty() || QFileInfo::exists(tapePath))) {
        const std::optional<QByteArray> tape = TapeFileOf(route.tape, route.tapeLineEnd);
        if (!tape)
            return QStringLiteral("%1: Shift-JIS(CP932)で書けない放送文があるため、保存しませんでした").arg(tapePath);
        QByteArray lineEnd;
        const auto lines = TapeLinesOf(*tape, lineEnd);
        // Lines are compared as they would be written, not with TapeLine's ==, which includes raw:
        // an edited line has an empty raw, while its read-back copy has bytes.
        if (!lines || !std::equal(lines->begin(), lines->end(), route.tape.begin(), route.tape.end(),
                [](const TapeLine& a, const TapeLine& b) { return TapeLineText(a.entry) == TapeLineText(b.entry); }))
            return QStringLiteral("%1: 書いた放送データが同じに読み戻せないため、保存しませんでした").arg(tapePath);
        files.push_back({tapePath, *tape});
    }
    const QString readingPath = where.readingFile();
    if (!route.readings.empty() || QFileInfo::exists(readingPath)) {
        const std::optional<QByteArray> readings = ReadingFileOf(route.readings, route);
        if (!readings)
            return QStringLiteral("%1: Shift-JIS(CP932)で書けない読みがあるため、保存しませんでした").arg(readingPath);
        files.push_back({readingPath, *readings});
    }
    // An empty sidecar still replaces an old one, so values the author cleared do not come back at
    // the next opening.
    if (!SidecarIsEmpty(route) || QFileInfo::exists(where.sidecarFile()))
        files.push_back({where.sidecarFile(), WriteSidecar(route)});
    const QString lcdPath = where.lcdFile();
    const LcdFilePlan lcdPlan = PlanLcdFile(route, lcdPath);
    // Passing no LcdSaving counts as no consent: an unreadable file then stays while the other
    // files are saved.
    const bool lcdKept = !lcdPlan.unreadable.isEmpty() && !(lcd && lcd->replaceUnreadable);
    // The bytes are parsed again and compared with the LCD data derived from the route, before
    // anything is queued.
    if (lcdPlan.action == LcdFilePlan::Write && !lcdKept) {
        const lcd::LcdExtraRead back = lcd::ReadLcdExtra(lcdPlan.bytes);
        if (!back.extra || *back.extra != LcdExtraOf(route))
            return QStringLiteral("%1: 書いた LCD のデータが同じに読み戻せないため、保存しませんでした（%2）")
                .arg(QDir::toNativeSeparators(lcdPath), back.error);
        files.push_back({lcdPath, lcdPlan.bytes});
    }

    // Every file is written to its temporary first; only when all are whole do they take the
    // old ones' places, so a failure or a kill leaves the old files as they were.
    std::vector<std::unique_ptr<QSaveFile>> saves;
    for (const Pending& f : files) {
        auto& save = saves.emplace_back(std::make_unique<QSaveFile>(f.path));
        // A short write counts as a failure too. Returning here destroys the QSaveFile objects
        // uncommitted, which discards their temporaries and leaves the targets alone.
        if (!save->open(QIODevice::WriteOnly) || save->write(f.bytes) != f.bytes.size())
            return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(f.path), save->errorString());
    }
    // saves and files were filled in the same order, so index i gives the path for the message.
    for (size_t i = 0; i < saves.size(); ++i) {
        if (!saves[i]->commit())
            return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(files[i].path), saves[i]->errorString());
    }
    // Removal waits until the commits have succeeded, so a save that fails earlier still has its
    // LCD file. removed is set only once the file is really gone.
    if (lcdPlan.action == LcdFilePlan::Remove) {
        QFile gone(lcdPath);
        if (!gone.remove())
            return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(lcdPath), gone.errorString());
        if (lcd)
            lcd->removed = true;
    }
    return QString();
}

} // namespace tarvelo
