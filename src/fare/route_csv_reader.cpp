// route_csv_reader.cpp: the route CSV's records and fields, quoted or not.
#include "fare/route_csv_reader.h"

namespace tarvelo {

RouteCsvReader::Step RouteCsvReader::fail(QString reason, int line, int column)
{
    error_ = std::move(reason);
    errorLine_ = line;
    errorColumn_ = column;
    return Step::Error;
}

// Each pass of the loop takes one field: a comma leads to another pass, an LF or the end of the
// text returns the record. So a blank line gives one empty field, "a," gives "a" and an empty one,
// and a final LF adds no record.
RouteCsvReader::Step RouteCsvReader::next(QStringList& fields, int& recordLine)
{
    const qsizetype n = s_.size();
    if (i_ >= n)
        return Step::End;
    recordLine = line_;
    fields.clear();
    for (;;) {
        QString field;
        if (i_ < n && s_[i_] == u'"') {
            // Line ends inside the quotes move line_ on, so an unclosed field is reported at the
            // line where it opened.
            const int fieldLine = line_;
            ++i_;
            for (;;) {
                if (i_ >= n)
                    return fail(QStringLiteral("the quoted field is not closed"), fieldLine, int(fields.size()) + 1);
                const QChar c = s_[i_++];
                if (c == u'"') {
                    // The quoted field "5""x" is read as 5"x.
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
            if (i_ < n && s_[i_] != u',' && s_[i_] != u'\n' && !atCrLf())
                return fail(QStringLiteral("text after the closing quote"), line_, int(fields.size()) + 1);
            // Only the CR is skipped here; the LF is left for the step below that ends the record
            // and counts the line.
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
        return Step::Record;
    }
}

} // namespace tarvelo
