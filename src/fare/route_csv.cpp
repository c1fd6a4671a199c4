// route_csv.cpp: dump of a fare data file as route CSV, and packing such a CSV back into a fare data file.
#include "fare/route_csv.h"

#include "common/cp932.h"
#include "fare/fare_cell_rule.h"
#include "fare/fare_file.h"
#include "fare/file_kind.h"
#include "fare/route_csv_reader.h"
#include "fare/stop_name_csv.h"

#include <QStringList>
#include <algorithm>
#include <limits>
#include <vector>

namespace tarvelo {
namespace {

// 152 fields to a line: the name, the ticket number and the 150 data columns, so data column n
// stands in CSV column n + 2.
constexpr int kCsvColumns = 2 + kFareColumns;

// Line or column 0 means the refusal concerns the file as a whole. The result is built afresh, so
// it carries no bytes and no warnings.
RouteCsvResult refuse(QString reason, int line = 0, int column = 0)
{
    RouteCsvResult r;
    r.error = std::move(reason);
    r.line = line;
    r.column = column;
    return r;
}

// Signatures are tried before the text test, because some of them ("GIF8", "BM") are themselves
// printable and would otherwise be reported as text.
QString notAFareFile(QByteArrayView bytes)
{
    QString what = KnownFileKind(bytes);
    if (what.isEmpty() && LooksLikeText(bytes))
        what = QStringLiteral("text (a route CSV is turned into a fare data file with pack)");
    if (what.isEmpty())
        return QStringLiteral("not a fare data file: it does not begin with a stop count from 0 to %1")
            .arg(kMaxFareRecords);
    return QStringLiteral("not a fare data file: it is %1").arg(what);
}

QString dumpRefusal(QByteArrayView bytes, const ParsedFareFile& parsed)
{
    // A file under 2 bytes also arrives as ZeroCount, so it is told apart here, before the switch
    // would say that it holds no stops.
    if (bytes.size() < 2)
        return bytes.isEmpty() ? QStringLiteral("not a fare data file: it is empty")
                               : QStringLiteral("not a fare data file: it is only 1 byte long");
    const int count = parsed.recordCount;
    switch (parsed.fault) {
    case FareFileFault::ZeroCount: return QStringLiteral("the file holds no stops");
    case FareFileFault::SectionBeyondCount:
        // With start section 1 only a negative count or a single stop land here.
        return count < 0 ? notAFareFile(bytes) : QStringLiteral("the file holds 1 stop; a route needs at least 2");
    case FareFileFault::CountOutOfRange:
        // Foreign bytes often read as a huge count: text beginning "ab" gives 0x6261, or 25185.
        // Only when that many whole records really follow is the file described as a route with
        // too many stops.
        if (CountWholeFareRecords(bytes, count) < count)
            return notAFareFile(bytes);
        return QStringLiteral("the file holds %1 stops; a route has at most %2").arg(count).arg(kMaxFareRecords);
    case FareFileFault::Truncated:
        return QStringLiteral("the file ends inside stop %1 of %2: it is cut short, or it is not a fare data file")
            .arg(parsed.truncatedRecord)
            .arg(count);
    case FareFileFault::None: break;
    }
    return QString();
}

// What the number in a field is, for the messages.
QString fieldNoun(int column)
{
    // The column is the 1-based CSV column: 2 is the ticket number, 3..86 are the fares (data
    // columns 1..84), and 87..152 are the other values.
    if (column == 2)
        return QStringLiteral("ticket number");
    return column - 2 <= kFareDataColumns ? QStringLiteral("fare") : QStringLiteral("value");
}

// A whole number in 16 bits, or the reason it is not one.
QString parseInt16(const QString& text, int column, std::int16_t& value)
{
    constexpr int kMin = std::numeric_limits<std::int16_t>::min();
    constexpr int kMax = std::numeric_limits<std::int16_t>::max();
    const auto range = [&] {
        return QStringLiteral("a %1 must be between %2 and %3").arg(fieldNoun(column)).arg(kMin).arg(kMax);
    };
    if (text.isEmpty())
        return QStringLiteral("the %1 is missing").arg(fieldNoun(column));
    // Index of the first digit: 1 after a minus sign, otherwise 0. It doubles as the sign when the
    // range message chooses between "small" and "large".
    const qsizetype digits = text.startsWith(u'-') ? 1 : 0;
    // Stricter than toLongLong alone: a lone "-", "+5", "12.0", inner or outer blanks and
    // full-width digits are all refused. What passes can then fail to convert only by overflowing,
    // which the range message covers too.
    const bool whole = text.size() > digits
        && std::all_of(text.begin() + digits, text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!whole)
        return QStringLiteral("\"%1\" is not a whole number; %2").arg(text, range());
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok || v < kMin || v > kMax)
        return QStringLiteral("%1 is too %2; %3").arg(text, QLatin1String(digits ? "small" : "large"), range());
    value = std::int16_t(v);
    return QString();
}

// A fare the board cannot show as written: it shows the last characters that fit its cell.
void checkFare(std::int16_t fare, int line, int column, QList<RouteCsvWarning>& warnings)
{
    // The fare is packed unchanged either way; this only warns. 12345 is Wide and shows as "2345",
    // while -1234 is Negative and shows as "1234", its minus sign lost.
    const std::optional<FareCellFault> fault = FareCellFaultOf(fare);
    if (!fault)
        return;
    if (fault->kind == FareCellFault::Kind::Negative)
        warnings.append({QStringLiteral("the fare %1 is negative, and only -1 has a meaning of its own; "
                                        "the board shows \"%2\"").arg(fault->written, fault->shown),
            line, column});
    else
        warnings.append({QStringLiteral("the fare %1 is wider than its cell of %2 digits; the board shows \"%3\"")
                             .arg(fault->written)
                             .arg(kFareCellDigits)
                             .arg(fault->shown),
            line, column});
}

// A line with nothing but blanks and commas (spreadsheets save empty rows so).
bool isBlank(const QStringList& fields)
{
    return std::all_of(fields.begin(), fields.end(), [](const QString& f) { return f.trimmed().isEmpty(); });
}

// CP932 text is taken only if every line converts back to the very same bytes, so that
// nothing is silently replaced.
int firstLineNotCp932(QByteArrayView bytes)
{
    // Returns the 1-based number of the first line that fails, or 0 when all convert back, so the
    // caller can use the result as a condition. Splitting at the newline byte is sound because it
    // is never the second byte of a CP932 character.
    int line = 1;
    for (qsizetype start = 0; start < bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView piece = bytes.sliced(start, end - start);
        const QString text = fromCp932(std::string_view(piece.data(), size_t(piece.size())));
        // A failed conversion counts as empty bytes, which differ from the piece unless the piece
        // is empty too.
        if (toCp932(text).value_or(QByteArray()) != piece)
            return line;
        start = end + 1;
    }
    return 0;
}

} // namespace

namespace {

// The name as its field: line ends never reach here, they are written in hexadecimal.
void appendName(QByteArray& out, const QString& name)
{
    // Commas and quotes can be sought byte by byte, since UTF-8 never uses ASCII bytes inside a
    // longer character. A name with either is quoted and its quotes doubled: a"b is written as
    // "a""b".
    const QByteArray utf8 = name.toUtf8();
    if (!utf8.contains(',') && !utf8.contains('"')) {
        out.append(utf8);
        return;
    }
    out.append('"');
    for (char c : utf8) {
        if (c == '"')
            out.append('"');
        out.append(c);
    }
    out.append('"');
}

} // namespace

// Writes numbers in plain decimal without quotes, in the order packCsv reads them back: values[0],
// data column 1, becomes the third field.
void AppendRouteCsvLine(QByteArray& out, const QString& name, std::int16_t ticketNo,
    const std::array<std::int16_t, kFareColumns>& values)
{
    appendName(out, name);
    out.append(',').append(QByteArray::number(ticketNo));
    for (std::int16_t value : values)
        out.append(',').append(QByteArray::number(value));
    out.append('\n');
}

RouteCsvResult DumpRouteCsv(QByteArrayView fareFile)
{
    // Start section 1 makes the parser's section check mean "at least 2 stops", the same minimum
    // packCsv asks for.
    const ParsedFareFile parsed = ParseFareFile(fareFile, 1);
    if (parsed.fault != FareFileFault::None)
        return refuse(dumpRefusal(fareFile, parsed));
    RouteCsvResult r;
    int stop = 0;
    for (const FareRecordView& record : parsed.records) {
        ++stop;
        bool kept = false;
        const QString name = StopNameToCsv(record.Name, &kept);
        if (kept)
            r.warnings.append({QStringLiteral("stop %1 \"%2\": name bytes that cannot stand as text are kept in "
                                              "hexadecimal between ⟦ and ⟧, and pack writes them back as they are")
                                   .arg(stop)
                                   .arg(name)});
        // FareRecordView numbers its columns from 1 and reads them out of the file's bytes; the
        // array counts from 0.
        std::array<std::int16_t, kFareColumns> values;
        for (int column = 1; column <= kFareColumns; ++column)
            values[size_t(column - 1)] = record.Value(column);
        AppendRouteCsvLine(r.bytes, name, record.TicketNo, values);
    }
    return r;
}

namespace {

// The fare data file of a CSV, or why it was refused, by its contents alone.
RouteCsvResult packCsv(QByteArrayView csv)
{
    // NUL is a valid character in UTF-8, so decoding would not reveal binary data; it has to be
    // looked for first.
    if (csv.contains('\0'))
        return refuse(QStringLiteral("not a route CSV: it holds binary data (a fare data file is turned into CSV "
                                     "with dump)"));
    csv = withoutUtf8Bom(csv);
    // UTF-8 is tried first and CP932 only when it fails, because Japanese text in CP932 is rarely
    // valid UTF-8. Plain ASCII reads the same in both.
    std::optional<QString> utf8 = strictUtf8(csv);
    if (!utf8) {
        if (const int line = firstLineNotCp932(csv))
            return refuse(QStringLiteral("the text is neither UTF-8 nor Shift-JIS (CP932); save it as one of the two"),
                line);
    }
    const QString text = utf8 ? *std::move(utf8) : fromCp932(std::string_view(csv.data(), size_t(csv.size())));

    // Warnings gather here line by line, but a refusal returns a new result, so they reach the
    // caller only when the whole CSV packs.
    RouteCsvResult r;
    std::vector<FareRecord> records;
    RouteCsvReader reader(text);
    QStringList fields;
    int line = 0;
    int firstBlank = 0; // blank lines are taken only after the last stop
    for (RouteCsvReader::Step step; (step = reader.next(fields, line)) != RouteCsvReader::Step::End;) {
        if (step == RouteCsvReader::Step::Error)
            return refuse(reader.error(), reader.errorLine(), reader.errorColumn());
        // Tested before the column count, so a row of any number of commas passes as blank.
        if (isBlank(fields)) {
            firstBlank = firstBlank ? firstBlank : line;
            continue;
        }
        if (firstBlank)
            return refuse(QStringLiteral("the line is blank, but stops follow it; blank lines may only come after "
                                         "the last stop"),
                firstBlank);
        // The column reported is the first one missing or the first one too many: 150 fields point
        // at column 151, and 153 or more at column 153.
        if (fields.size() != kCsvColumns)
            return refuse(QStringLiteral("the line has %1 columns; a stop has %2: name, ticket number and %3 data "
                                         "columns")
                              .arg(fields.size())
                              .arg(kCsvColumns)
                              .arg(kFareColumns),
                line, fields.size() < kCsvColumns ? int(fields.size()) + 1 : kCsvColumns + 1);
        // Refuses the 302nd stop before its fields are parsed. This also keeps within the limit
        // that WriteFareFile sets on its records.
        if (records.size() == size_t(kMaxFareRecords))
            return refuse(QStringLiteral("more than %1 stops; a route has at most %1").arg(kMaxFareRecords), line);
        FareRecord record;
        // The fields are checked from left to right and the first fault ends the packing, so a
        // refusal names the leftmost bad field of the earliest bad line.
        if (QString why = StopNameFromCsv(fields[0], record.Name); !why.isEmpty())
            return refuse(why, line, 1);
        if (QString why = parseInt16(fields[1], 2, record.TicketNo); !why.isEmpty())
            return refuse(why, line, 2);
        for (int column = 1; column <= kFareColumns; ++column) {
            std::int16_t& value = record.Values[size_t(column - 1)];
            // Two offsets meet here: fields counts from 0, so data column 1 is fields[2], while
            // messages count from 1 and call it column 3.
            if (QString why = parseInt16(fields[column + 1], column + 2, value); !why.isEmpty())
                return refuse(why, line, column + 2);
            // Data columns 85..150 are not fares, so the width of a fare cell does not apply to
            // them.
            if (column <= kFareDataColumns)
                checkFare(value, line, column + 2, r.warnings);
        }
        records.push_back(std::move(record));
    }
    // Empty input and input of nothing but blank lines end here as well. A single stop is refused
    // because a load needs a stop after the start section, which is at least 1.
    if (records.size() < 2)
        return refuse(records.empty() ? QStringLiteral("there are no stops; a route needs at least 2")
                                      : QStringLiteral("the route has 1 stop; a route needs at least 2"));
    r.bytes = WriteFareFile(records);
    return r;
}

} // namespace

RouteCsvResult PackRouteCsv(QByteArrayView csv)
{
    RouteCsvResult r = packCsv(csv);
    // A refused file is named by its kind when it has one; a route whose first stop name only
    // begins like a picture's signature ("GIF8…") packs all the same.
    if (!r.error.isEmpty()) {
        // The kind is looked up only after a refusal, and its message then replaces the first
        // reason together with its line and column.
        if (const QString what = KnownFileKind(csv); !what.isEmpty())
            return refuse(QStringLiteral("not a route CSV: it is %1").arg(what));
    }
    return r;
}

} // namespace tarvelo
