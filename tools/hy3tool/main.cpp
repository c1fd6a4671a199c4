// main.cpp: hy3tool, the route-data authors' command line: dump a fare data file as CSV, pack a CSV into one, check a route's files.
#include "common/outside_file.h"
#include "fare/fare_file.h"
#include "fare/route_csv.h"
#include "lcd/lcd_extra.h"
#include "lcd/lcd_fit.h"

#include <QFileInfo>

#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Runs one of three jobs on a route's files and returns its exit status: fare file to CSV, CSV to
// fare file, or a check of a fare file and its LCD companion. Two of them start at dumpedRoute,
// which reads the file, converts it and prints the warnings, so a file that cannot be converted
// stops both in the same way. The reading helpers report their own failure and return nothing, so
// a caller just returns kBadInput. Findings go to standard error through report, which leaves
// standard output for the CSV or the summary.
constexpr int kOk = 0;
constexpr int kBadInput = 1;
constexpr int kUsageError = 2;

const char kUsage[] = R"(Usage:
  hy3tool dump FILE.hy3           print the route as CSV on standard output
  hy3tool pack FILE.csv OUT.hy3   build a fare data file from a route CSV
  hy3tool check FILE.hy3          check a fare data file and the LCD data file beside it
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

check reads the fare data file as dump does, then the LCD data file beside it (NNlcd.csv
for NN.hy3, docs/lcd-file.md), if there is one: it names the line of a record that does
not parse, and says what does not fit the route (a stop the route does not have; with
an IC table, a stop without IC fares or with fewer than its ticket numbers in use).

Exit status: 0 done (warnings included), 1 bad input, 2 wrong usage.
)";

// Beyond this many, warnings are counted rather than listed: one mistake copied down a
// column would otherwise fill the screen.
constexpr int kListedWarnings = 10;

// The local 8-bit copies are temporaries that live to the end of the call, so the pointers from
// constData stay valid while fprintf reads them.
void report(const QString& where, const QString& reason)
{
    std::fprintf(stderr, "hy3tool: %s: %s\n", where.toLocal8Bit().constData(), reason.toLocal8Bit().constData());
}

// A fare data file is read as the program reads it: nothing past the longest route matters.
std::optional<QByteArray> readFareFile(const tarvelo::FilePath& path)
{
    tarvelo::OutsideFile file(path);
    // Asks for the head of the file, so a longer file is cut at the limit rather than refused;
    // readRouteCsv does the opposite.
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

// The first of many findings, each at its place, and how many more there are.
void reportListed(const QString& path, const QList<std::pair<QString, QString>>& findings, const char* kind)
{
    for (qsizetype i = 0; i < std::min<qsizetype>(findings.size(), kListedWarnings); ++i)
        report(findings[i].first, findings[i].second);
    // With 13 findings, 10 are listed and this line counts 3 more; with 11 it counts 1 and drops
    // the plural s; with 10 or fewer nothing is left over and the line is not printed.
    if (const qsizetype more = findings.size() - kListedWarnings; more > 0)
        report(path, QStringLiteral("%1 more %2%3, not listed").arg(more).arg(QLatin1String(kind)).arg(more == 1 ? "" : "s"));
}

void printWarnings(const QString& path, const QList<tarvelo::RouteCsvWarning>& warnings)
{
    QList<std::pair<QString, QString>> findings;
    for (const tarvelo::RouteCsvWarning& w : warnings)
        findings.append({location(path, w.line, w.column), QStringLiteral("warning: ") + w.text});
    reportListed(path, findings, "warning");
}

// A fare data file read and turned into CSV, its warnings printed; nothing, after saying why, when
// it is no fare data file.
struct DumpedRoute {
    // The file as read, kept because check parses it again into records.
    QByteArray bytes;
    // The text that dump writes out; check leaves it alone and needs the conversion just for its
    // error test and warnings.
    tarvelo::RouteCsvResult csv;
};
std::optional<DumpedRoute> dumpedRoute(const tarvelo::FilePath& file)
{
    std::optional<QByteArray> bytes = readFareFile(file);
    if (!bytes)
        return std::nullopt;
    tarvelo::RouteCsvResult r = tarvelo::DumpRouteCsv(*bytes);
    // An error refuses the whole file, while warnings leave the result usable and are printed
    // further down.
    if (!r.error.isEmpty()) {
        report(file.shown(), r.error);
        return std::nullopt;
    }
    printWarnings(file.shown(), r.warnings);
    return DumpedRoute{std::move(*bytes), std::move(r)};
}

int dump(const tarvelo::FilePath& file)
{
    const std::optional<DumpedRoute> dumped = dumpedRoute(file);
    if (!dumped)
        return kBadInput;
    const tarvelo::RouteCsvResult& r = dumped->csv;
    // fwrite may do no more than fill the buffer, so a full disk can first show at fflush; both
    // must succeed before the dump counts as done.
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
        // Decided before the CSV is read, so a name that cannot be written is refused without any
        // warnings about the route coming first.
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
    // Warnings do not stop the pack: the file is still written, and the exit status is 0 if the
    // writing succeeds.
    printWarnings(csvPath, r.warnings);
    // Written whole or not at all: a refused or failed pack leaves any old file as it was.
    QSaveFile out(outPath);
    // The tests run in this order and stop at the first failure. The new content takes the final
    // name only in commit, so after a failed open or write commit is not reached and QSaveFile
    // discards what it wrote.
    if (!out.open(QIODevice::WriteOnly) || out.write(r.bytes) != r.bytes.size() || !out.commit()) {
        report(outPath, out.errorString());
        return kBadInput;
    }
    return kOk;
}

int check(const tarvelo::FilePath& file)
{
    const std::optional<DumpedRoute> dumped = dumpedRoute(file);
    if (!dumped)
        return kBadInput;
    const QString path = file.shown();
    const tarvelo::ParsedFareFile parsed = tarvelo::ParseFareFile(dumped->bytes, 1);
    tarvelo::FareTable table;
    table.SetFareRows(dumped->bytes, parsed.records);
    const int stops = int(parsed.records.size());
    // completeBaseName drops only the last suffix, so 12.hy3 gives 12 and 12.new.hy3 gives 12.new.
    // The LCD file is looked for in the fare file's own folder, not in the working directory.
    const tarvelo::FilePath extraFile = file.folder().child(tarvelo::lcd::LcdExtraName(QFileInfo(path).completeBaseName()));
    const QString extraPath = extraFile.shown();
    tarvelo::OutsideFile extra(extraFile);
    // Only a file that does not exist means a route without LCD data, which is a good result.
    // Another open failure, such as missing permission, is not taken for absence and goes on to
    // the read below.
    if (extra.fault() == tarvelo::OutsideFileFault::OpenFailed && extra.systemError() == ENOENT) {
        std::printf("%s: %d stops; no LCD data file (%s)\n", path.toLocal8Bit().constData(), stops,
                    extraPath.toLocal8Bit().constData());
        return kOk;
    }
    const std::optional<QByteArray> extraBytes = extra.readAll(tarvelo::lcd::kMaxLcdExtraSize);
    if (!extraBytes) {
        report(extraPath, extra.errorString());
        return kBadInput;
    }
    const tarvelo::lcd::LcdExtraRead read = tarvelo::lcd::ReadLcdExtra(*extraBytes);
    if (!read.extra) {
        // A record that does not parse is known by its line alone, so column 0 makes the place
        // path:line.
        report(location(extraPath, read.line, 0), read.error);
        return kBadInput;
    }
    QList<std::pair<QString, QString>> faults;
    // These faults come from comparing the data with the route, not from one record, so each is
    // placed at the bare path.
    for (const QString& fault : tarvelo::lcd::LcdExtraFaults(*read.extra, table, stops))
        faults.append({extraPath, fault});
    reportListed(extraPath, faults, "misfit");
    // Unlike the fare file's warnings, a single misfit makes the check fail.
    if (!faults.isEmpty())
        return kBadInput;
    const tarvelo::lcd::LcdExtra& data = *read.extra;
    // The rule is looked at first, so data holding both a rule and a table would be described by
    // its rule.
    const QString ic = data.rule ? QStringLiteral("IC fares by a rule")
                       : data.icTable.empty() ? QStringLiteral("no IC fares")
                                              : QStringLiteral("IC fares by a table");
    std::printf("%s: fits the route of %d stops: %d stop names, %s\n", extraPath.toLocal8Bit().constData(), stops,
                int(data.names.size()), ic.toLocal8Bit().constData());
    return kOk;
}

} // namespace

int main(int argc, char** argv)
{
    // Both lambdas index argv without a check, so each use below stands behind a test of argc.
    // That count includes the program's name: dump with its one file is 3, pack with its two is 4.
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
    if (argc == 3 && arg(1) == u"check")
        return check(path(2));
    // Reached by an unknown word and also by a known one with the wrong number of arguments, such
    // as pack with a single file.
    std::fputs(kUsage, stderr);
    return kUsageError;
}
