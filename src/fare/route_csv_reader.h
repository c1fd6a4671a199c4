// route_csv_reader.h: splits route CSV text into records of fields, one record at a time.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelo {

// Fields split by commas; a field in double quotes may hold commas, doubled quotes and line
// ends; lines end in LF or CR LF.
class RouteCsvReader {
public:
    enum class Step { End, Record, Error };

    explicit RouteCsvReader(const QString& text) : s_(text) {}

    // The next record's fields and the line it starts on; on Error, why and where instead.
    Step next(QStringList& fields, int& recordLine);
    const QString& error() const { return error_; }
    int errorLine() const { return errorLine_; }
    int errorColumn() const { return errorColumn_; }

private:
    bool atCrLf() const { return i_ + 1 < s_.size() && s_[i_] == u'\r' && s_[i_ + 1] == u'\n'; }
    Step fail(QString reason, int line, int column);

    const QString& s_;
    qsizetype i_ = 0;
    int line_ = 1;
    QString error_;
    int errorLine_ = 0;
    int errorColumn_ = 0;
};

} // namespace tarvelo
