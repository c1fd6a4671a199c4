// route_codec.cpp: reading the board's files into the editor's route and writing them back as the board and hy3tool read them.
#include "route_edit/route_codec.h"

#include "common/cp932.h"
#include "fare/fare_file_refusal.h"
#include "fare/route_csv.h"
#include "fare/stop_name_csv.h"

namespace tarvelo {
namespace {

// Both the fare file and the CSV readers end here. Only what the fare file holds is copied: name,
// ticket number and data columns. Distance, LCD names and IC fares keep their defaults, for the
// route's other files to fill in.
std::vector<RouteStop> stopsOf(const ParsedFareFile& parsed)
{
    std::vector<RouteStop> stops;
    stops.reserve(parsed.records.size());
    for (const FareRecordView& record : parsed.records) {
        RouteStop& stop = stops.emplace_back();
        stop.name = StopNameToCsv(record.Name);
        stop.ticketNo = record.TicketNo;
        // Value() counts columns from 1 and the array from 0, so data column 1 lands in values[0].
        for (int column = 1; column <= kFareColumns; ++column)
            stop.values[size_t(column - 1)] = record.Value(column);
    }
    return stops;
}

QByteArrayView withoutLineEnd(QByteArrayView line)
{
    while (!line.isEmpty() && (line.back() == '\n' || line.back() == '\r'))
        line.chop(1);
    return line;
}

QByteArray lineEndOf(QByteArrayView line)
{
    // Whatever is left after the text is the line end; it is empty for a last line that has none.
    return line.sliced(withoutLineEnd(line).size()).toByteArray();
}

// Raw lines as they were, edited ones anew; a last line read without a line end gets one when
// lines follow it.
template <class Line, class Write>
std::optional<QByteArray> joinLines(const std::vector<Line>& lines, const QByteArray& lineEnd, Write write)
{
    QByteArray out;
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty raw is what marks a line as edited or new. A line that was read has at least
        // one byte here, since LinesWithEnds yields no empty slices, so even a blank line keeps
        // its own line end.
        if (!lines[i].raw.isEmpty()) {
            out.append(lines[i].raw);
            // Without this, a last line "A,0,0" followed by an added "B,0,0" would run together as
            // "A,0,0B,0,0".
            if (i + 1 < lines.size() && lineEndOf(lines[i].raw).isEmpty())
                out.append(lineEnd);
            continue;
        }
        // One line that cannot be encoded fails the whole file, so a caller gets no partial
        // output.
        const std::optional<QByteArray> bytes = write(lines[i]);
        if (!bytes)
            return std::nullopt;
        out.append(*bytes).append(lineEnd);
    }
    return out;
}

} // namespace

// The slices are views into the caller's bytes, which must outlive them. A line end closes its
// line and opens no empty one after it, so "a\r\n" is one line.
std::vector<QByteArrayView> LinesWithEnds(QByteArrayView bytes)
{
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        // CR LF is taken as one end of two bytes; a lone CR or LF is one. "a\r\n\nb" gives
        // "a\r\n", "\n" and "b".
        if (end < bytes.size())
            end += bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
        lines.push_back(bytes.sliced(start, end - start));
        start = end;
    }
    return lines;
}

StopsRead StopsOfFareFile(QByteArrayView bytes)
{
    const ParsedFareFile parsed = ParseFareFile(bytes, 1);
    if (parsed.fault != FareFileFault::None)
        return {{}, FareFaultText(parsed)};
    return {stopsOf(parsed), {}};
}

StopsRead StopsOfRouteCsv(QByteArrayView bytes)
{
    const RouteCsvResult packed = PackRouteCsv(bytes);
    if (!packed.error.isEmpty()) {
        const QString where = packed.line == 0 ? QString()
            : packed.column == 0                ? QStringLiteral("%1行目: ").arg(packed.line)
                                                : QStringLiteral("%1行目 %2列: ").arg(packed.line).arg(packed.column);
        return {{}, where + packed.error};
    }
    return {stopsOf(ParseFareFile(packed.bytes, 1)), {}};
}

// The stops go out as CSV text and through the same packer that StopsOfRouteCsv uses, so both ways
// in obey one set of rules.
FareFileWrite FareFileOfStops(const std::vector<RouteStop>& stops)
{
    QByteArray csv;
    for (const RouteStop& stop : stops)
        AppendRouteCsvLine(csv, stop.name, stop.ticketNo, stop.values);
    RouteCsvResult packed = PackRouteCsv(csv);
    return {std::move(packed.bytes), std::move(packed.error)};
}

std::optional<std::vector<TapeLine>> TapeLinesOf(QByteArrayView bytes, QByteArray& lineEnd)
{
    const TapeRead read = ReadTapeFile(std::string_view(bytes.data(), size_t(bytes.size())));
    if (!read.ok())
        return std::nullopt;
    const std::vector<QByteArrayView> raw = LinesWithEnds(bytes);
    std::vector<TapeLine> lines;
    lines.reserve(raw.size());
    // Entries and raw lines are paired by index, which needs both readers to split lines alike. A
    // raw line beyond the last entry gets a default entry and still keeps its bytes.
    for (size_t i = 0; i < raw.size(); ++i)
        lines.push_back({i < read.entries.size() ? read.entries[i] : TapeEntry{}, raw[i].toByteArray()});
    // lineEnd is left alone when the file is empty or its first line has no end, so the caller's
    // default stands.
    if (!raw.empty() && !lineEndOf(raw.front()).isEmpty())
        lineEnd = lineEndOf(raw.front());
    return lines;
}

QString TapeLineText(const TapeEntry& entry)
{
    QString text = entry.Text;
    const bool quote = text.contains(u',') || text.contains(u'"') || text != text.trimmed();
    // Inner quotes are doubled before the outer ones go on: a,"b becomes "a,""b".
    if (quote)
        text = u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return QStringLiteral("%1,%2,%3").arg(text).arg(entry.Link).arg(entry.Flag);
}

std::optional<QByteArray> TapeFileOf(const std::vector<TapeLine>& lines, const QByteArray& lineEnd)
{
    return joinLines(lines, lineEnd, [](const TapeLine& line) { return toCp932Faithful(TapeLineText(line.entry)); });
}

std::vector<ReadingLine> ReadingLinesOf(QByteArrayView bytes, RouteData& format)
{
    // The encoding is decided once for the whole file: a single sequence that is not valid UTF-8
    // makes every line read as CP932. A plain ASCII file counts as UTF-8.
    format.readingsCp932 = !strictUtf8(withoutUtf8Bom(bytes)).has_value();
    std::vector<ReadingLine> lines;
    for (QByteArrayView raw : LinesWithEnds(bytes)) {
        QByteArrayView body = withoutLineEnd(raw);
        // True for the first line only, as each pass adds one. The mark is cut from the text
        // alone; raw still carries it.
        if (lines.empty()) {
            if (!lineEndOf(raw).isEmpty())
                format.readingLineEnd = lineEndOf(raw);
            // The byte-order mark belongs to the file, not to the first line's text.
            body = withoutUtf8Bom(body);
        }
        lines.push_back({format.readingsCp932 ? fromCp932(std::string_view(body.data(), size_t(body.size())))
                                              : QString::fromUtf8(body),
            raw.toByteArray()});
    }
    return lines;
}

std::optional<QByteArray> ReadingFileOf(const std::vector<ReadingLine>& lines, const RouteData& format)
{
    return joinLines(lines, format.readingLineEnd, [&](const ReadingLine& line) -> std::optional<QByteArray> {
        if (format.readingsCp932)
            return toCp932Faithful(line.text);
        return line.text.toUtf8();
    });
}

bool ReadingLine::isEntry() const
{
    // Leading spaces do not hide a comment: "  # x" is no entry. A line without a comma is one,
    // with an empty reading().
    const QString t = text.trimmed();
    return !t.isEmpty() && !t.startsWith(u'#');
}

} // namespace tarvelo
