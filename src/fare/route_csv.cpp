// route_csv.cpp: dump of a fare data file as route CSV, and packing such a CSV back into a fare data file.
#include "fare/route_csv.h"

#include "common/cp932.h"
#include "fare/fare_file.h"

#include <QStringDecoder>
#include <QStringList>
#include <limits>
#include <vector>

namespace tarvelo {
namespace {

constexpr int kCsvColumns = 2 + kFareColumns;

RouteCsvResult refuse(QString reason, int line = 0, int column = 0)
{
    RouteCsvResult r;
    r.error = std::move(reason);
    r.line = line;
    r.column = column;
    return r;
}

void appendName(QByteArray& out, const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    const bool quote = utf8.contains(',') || utf8.contains('"') || utf8.contains('\r') || utf8.contains('\n');
    if (!quote) {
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

QString faultReason(const ParsedFareFile& parsed)
{
    switch (parsed.fault) {
    case FareFileFault::ZeroCount: return QStringLiteral("the file declares no stops");
    case FareFileFault::SectionBeyondCount:
        return QStringLiteral("the file declares %1 stops; a route needs at least 2").arg(parsed.recordCount);
    case FareFileFault::CountOutOfRange:
        return QStringLiteral("the file declares %1 stops; at most %2 fit").arg(parsed.recordCount).arg(kMaxFareRecords);
    case FareFileFault::Truncated:
        return QStringLiteral("the file ends inside stop %1 of %2").arg(parsed.truncatedRecord).arg(parsed.recordCount);
    case FareFileFault::None: break;
    }
    return QString();
}

enum class CsvStep { End, Record, Error };

// Reads one record at a time: fields split by commas, a field in double quotes may hold
// commas, doubled quotes and line ends; lines end in LF or CR LF.
class CsvReader {
public:
    explicit CsvReader(const QString& text) : s_(text) {}

    CsvStep next(QStringList& fields, int& recordLine, RouteCsvResult& error)
    {
        const qsizetype n = s_.size();
        if (i_ >= n)
            return CsvStep::End;
        recordLine = line_;
        fields.clear();
        for (;;) {
            QString field;
            if (i_ < n && s_[i_] == u'"') {
                const int fieldLine = line_;
                ++i_;
                for (;;) {
                    if (i_ >= n) {
                        error = refuse(QStringLiteral("the quoted field is not closed"), fieldLine, int(fields.size()) + 1);
                        return CsvStep::Error;
                    }
                    const QChar c = s_[i_++];
                    if (c == u'"') {
                        if (i_ < n && s_[i_] == u'"') {
                            field.append(c);
                            ++i_;
                            continue;
                        }
                        break;
                    }
                    if (c == u'\n')
                        ++line_;
                    field.append(c);
                }
                if (i_ < n && s_[i_] != u',' && s_[i_] != u'\n' && !atCrLf()) {
                    error = refuse(QStringLiteral("text after the closing quote"), line_, int(fields.size()) + 1);
                    return CsvStep::Error;
                }
                if (atCrLf())
                    ++i_;
            } else {
                const qsizetype start = i_;
                while (i_ < n && s_[i_] != u',' && s_[i_] != u'\n')
                    ++i_;
                field = s_.mid(start, i_ - start);
                if (field.endsWith(u'\r'))
                    field.chop(1);
            }
            fields.append(field);
            if (i_ < n && s_[i_] == u',') {
                ++i_;
                continue;
            }
            if (i_ < n) { // the LF that ends the record
                ++i_;
                ++line_;
            }
            return CsvStep::Record;
        }
    }

private:
    bool atCrLf() const { return i_ + 1 < s_.size() && s_[i_] == u'\r' && s_[i_ + 1] == u'\n'; }

    const QString& s_;
    qsizetype i_ = 0;
    int line_ = 1;
};

// A whole number in 16 bits, or the reason it is not one.
QString parseInt16(const QString& text, std::int16_t& value)
{
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    if (i == text.size())
        return QStringLiteral("\"%1\" is not a number").arg(text);
    for (qsizetype k = i; k < text.size(); ++k)
        if (text[k] < u'0' || text[k] > u'9')
            return QStringLiteral("\"%1\" is not a number").arg(text);
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        return QStringLiteral("%1 is outside the 16-bit range -32768..32767").arg(text);
    value = std::int16_t(v);
    return QString();
}

// The name in CP932, or the reason it has no exact CP932 form.
QString encodeName(const QString& name, QByteArray& bytes)
{
    const std::optional<QByteArray> encoded = toCp932(name);
    if (!encoded || fromCp932(*encoded) != name) {
        for (qsizetype i = 0; i < name.size(); ++i) {
            const qsizetype len = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
            const QString ch = name.mid(i, len);
            const std::optional<QByteArray> one = toCp932(ch);
            if (!one || fromCp932(*one) != ch)
                return QStringLiteral("the name \"%1\" holds \"%2\" (U+%3), which has no CP932 form")
                    .arg(name, ch, QString::number(ch.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0'));
            i += len - 1;
        }
        return QStringLiteral("the name \"%1\" has no exact CP932 form").arg(name);
    }
    if (encoded->size() > 0xFFFF)
        return QStringLiteral("the name is %1 bytes long in CP932; at most 65535 fit").arg(encoded->size());
    bytes = *encoded;
    return QString();
}

// CP932 text is taken only if every line converts back to the very same bytes, so that
// nothing is silently replaced.
int firstLineNotCp932(QByteArrayView bytes)
{
    int line = 1;
    for (qsizetype start = 0; start < bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView piece = bytes.sliced(start, end - start);
        const QString text = fromCp932(std::string_view(piece.data(), size_t(piece.size())));
        if (toCp932(text).value_or(QByteArray()) != piece)
            return line;
        start = end + 1;
    }
    return 0;
}

} // namespace

RouteCsvResult DumpRouteCsv(QByteArrayView fareFile)
{
    const ParsedFareFile parsed = ParseFareFile(fareFile, 1);
    if (parsed.fault != FareFileFault::None)
        return refuse(faultReason(parsed));
    RouteCsvResult r;
    for (const FareRecordView& record : parsed.records) {
        appendName(r.bytes, fromCp932(std::string_view(record.Name.data(), size_t(record.Name.size()))));
        r.bytes.append(',').append(QByteArray::number(record.TicketNo));
        for (int column = 1; column <= kFareColumns; ++column)
            r.bytes.append(',').append(QByteArray::number(record.Value(column)));
        r.bytes.append('\n');
    }
    return r;
}

RouteCsvResult PackRouteCsv(QByteArrayView csv)
{
    if (csv.startsWith("\xEF\xBB\xBF"))
        csv = csv.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(csv);
    if (utf8.hasError()) {
        if (const int line = firstLineNotCp932(csv))
            return refuse(QStringLiteral("the text is neither UTF-8 nor CP932 that converts exactly"), line);
        text = fromCp932(std::string_view(csv.data(), size_t(csv.size())));
    }

    std::vector<FareRecord> records;
    CsvReader reader(text);
    QStringList fields;
    int line = 0;
    RouteCsvResult error;
    for (CsvStep step; (step = reader.next(fields, line, error)) != CsvStep::End;) {
        if (step == CsvStep::Error)
            return error;
        if (fields.size() != kCsvColumns)
            return refuse(QStringLiteral("expected %1 columns (name, ticket number, %2 data columns), found %3")
                              .arg(kCsvColumns).arg(kFareColumns).arg(fields.size()),
                line, fields.size() < kCsvColumns ? int(fields.size()) + 1 : kCsvColumns + 1);
        if (records.size() == size_t(kMaxFareRecords))
            return refuse(QStringLiteral("more than %1 stops").arg(kMaxFareRecords), line);
        FareRecord record;
        if (QString why = encodeName(fields[0], record.Name); !why.isEmpty())
            return refuse(why, line, 1);
        if (QString why = parseInt16(fields[1], record.TicketNo); !why.isEmpty())
            return refuse(why, line, 2);
        for (int column = 1; column <= kFareColumns; ++column)
            if (QString why = parseInt16(fields[column + 1], record.Values[size_t(column - 1)]); !why.isEmpty())
                return refuse(why, line, column + 2);
        records.push_back(std::move(record));
    }
    if (records.size() < 2)
        return refuse(QStringLiteral("the route has %1 stops; a route needs at least 2").arg(records.size()));
    RouteCsvResult r;
    r.bytes = WriteFareFile(records);
    return r;
}

} // namespace tarvelo
