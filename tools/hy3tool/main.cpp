// main.cpp: hy3tool, the route-data authors' command line: dump a fare data file as CSV, pack a CSV into one.
#include "common/outside_file.h"
#include "fare/route_csv.h"

#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kOk = 0;
constexpr int kBadInput = 1;
constexpr int kUsageError = 2;

const char kUsage[] = R"(Usage:
  hy3tool dump FILE.hy3           print the route as CSV on standard output
  hy3tool pack FILE.csv OUT.hy3   build a fare data file from a route CSV
  hy3tool --help                  show this text
)";

const char kHelp[] = R"(
Route CSV: one line per stop, in running order, no header line:
  name,ticket number,data column 1,...,data column 150
Data columns 1..84 are the fares for ticket numbers 1..84 (-1 is the marker that
late-night doubling leaves alone); columns 85..150 feed sounds and information digits.
All numbers are whole numbers from -32768 to 32767. A route has 2 to 301 stops.

dump writes the canonical form: UTF-8, LF line ends, plain decimal numbers, the name
in double quotes (with inner quotes doubled) only when it holds a comma or a quote.
Name bytes that have no exact text form (a second code of a character, such as 87 90
for "≒", or bytes that make no character) and control characters are written in
hexadecimal between ⟦ and ⟧, e.g. ⟦87 90⟧, and dump says which stops hold them; pack
writes them back as they are, so dump followed by pack gives back the same fare data
file.

pack reads UTF-8 or CP932 (valid UTF-8 is taken as UTF-8), LF or CR LF, and names that
must fit CP932 exactly; blank lines after the last stop are ignored. pack followed by
dump gives back a canonical CSV byte for byte. On bad input pack names the line and
column (1 = name, 2 = ticket number, 3.. = data columns 1..) and writes nothing. It
warns, and packs all the same, of fares the board cannot show as written: one wider
than the 4 digits of its cell, or a negative one other than -1.

Exit status: 0 done (warnings included), 1 bad input, 2 wrong usage.
)";

// Beyond this many, warnings are counted rather than listed: one mistake copied down a
// column would otherwise fill the screen.
constexpr int kListedWarnings = 10;

void report(const QString& where, const QString& reason)
{
    std::fprintf(stderr, "hy3tool: %s: %s\n", where.toLocal8Bit().constData(), reason.toLocal8Bit().constData());
}

// A fare data file is read as the program reads it: nothing past the longest route matters.
std::optional<QByteArray> readFareFile(const tarvelo::FilePath& path)
{
    tarvelo::OutsideFile file(path);
    std::optional<QByteArray> bytes = file.readHead(tarvelo::kMaxFareFileSize);
    if (!bytes)
        report(path.shown(), file.errorString());
    return bytes;
}

// A route CSV is read whole, and refused unread when it is larger than any route can be.
std::optional<QByteArray> readRouteCsv(const tarvelo::FilePath& path)
{
    tarvelo::OutsideFile file(path);
    std::optional<QByteArray> bytes = file.readAll(tarvelo::kMaxRouteCsvSize);
    if (!bytes)
        report(path.shown(), file.fault() == tarvelo::OutsideFileFault::TooLarge
                                 ? QStringLiteral("the file is larger than any route CSV can be (%1 bytes)")
                                       .arg(tarvelo::kMaxRouteCsvSize)
                                 : file.errorString());
    return bytes;
}

QString location(const QString& path, int line, int column)
{
    if (line == 0)
        return path;
    if (column == 0)
        return QStringLiteral("%1:%2").arg(path).arg(line);
    return QStringLiteral("%1:%2:%3").arg(path).arg(line).arg(column);
}

void printWarnings(const QString& path, const QList<tarvelo::RouteCsvWarning>& warnings)
{
    for (qsizetype i = 0; i < std::min<qsizetype>(warnings.size(), kListedWarnings); ++i) {
        const tarvelo::RouteCsvWarning& w = warnings[i];
        report(location(path, w.line, w.column), QStringLiteral("warning: ") + w.text);
    }
    if (const qsizetype more = warnings.size() - kListedWarnings; more > 0)
        report(path, QStringLiteral("%1 more warning%2, not listed").arg(more).arg(more == 1 ? "" : "s"));
}

int dump(const tarvelo::FilePath& file)
{
    const std::optional<QByteArray> bytes = readFareFile(file);
    if (!bytes)
        return kBadInput;
    const QString path = file.shown();
    const tarvelo::RouteCsvResult r = tarvelo::DumpRouteCsv(*bytes);
    if (!r.error.isEmpty()) {
        report(path, r.error);
        return kBadInput;
    }
    printWarnings(path, r.warnings);
    if (std::fwrite(r.bytes.constData(), 1, size_t(r.bytes.size()), stdout) != size_t(r.bytes.size())
        || std::fflush(stdout) != 0) {
        report(QStringLiteral("standard output"), QString::fromLocal8Bit(std::strerror(errno)));
        return kBadInput;
    }
    return kOk;
}

int pack(const tarvelo::FilePath& csvFile, const tarvelo::FilePath& outFile)
{
    const QString csvPath = csvFile.shown();
    const QString outPath = outFile.shown();
    // The output is written through Qt, which knows names only as text.
    if (!outFile.isText()) {
        report(outPath, QStringLiteral("the name is not valid UTF-8, so no file can be written under it"));
        return kBadInput;
    }
    const std::optional<QByteArray> bytes = readRouteCsv(csvFile);
    if (!bytes)
        return kBadInput;
    const tarvelo::RouteCsvResult r = tarvelo::PackRouteCsv(*bytes);
    if (!r.error.isEmpty()) {
        report(location(csvPath, r.line, r.column), r.error);
        return kBadInput;
    }
    printWarnings(csvPath, r.warnings);
    // Written whole or not at all: a refused or failed pack leaves any old file as it was.
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(r.bytes) != r.bytes.size() || !out.commit()) {
        report(outPath, out.errorString());
        return kBadInput;
    }
    return kOk;
}

} // namespace

int main(int argc, char** argv)
{
    const auto arg = [&](int i) { return QString::fromLocal8Bit(argv[i]); };
    // File names as they were typed, bytes and all.
    const auto path = [&](int i) { return tarvelo::FilePath::fromNative(argv[i]); };
    if (argc == 2 && (arg(1) == u"--help" || arg(1) == u"-h")) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return kOk;
    }
    if (argc == 3 && arg(1) == u"dump")
        return dump(path(2));
    if (argc == 4 && arg(1) == u"pack")
        return pack(path(2), path(3));
    std::fputs(kUsage, stderr);
    return kUsageError;
}
