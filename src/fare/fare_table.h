// fare_table.h: the in-memory fare table of the loaded route, 301 rows of stop name, ticket number and data columns.
#pragma once

#include "fare/fare_file.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tarvelo {

// The 150 data columns of a stop, numbered 1..150 as the options offer them. Columns 1..84
// are the fares for ticket numbers 1..84; the rest feed sounds and information digits.
// They are read where they lie, as the fare data file holds them (little-endian 16-bit values),
// so that a route load copies none of its 45150 values. They live in the table: not copyable.
class FareValues {
public:
    static constexpr int kCount = 150;
    static constexpr size_t kBytes = 2 * kCount;

    FareValues() = default;
    FareValues(const FareValues&) = delete;
    FareValues& operator=(const FareValues&) = delete;

    // A column outside 1..150 (a list with nothing selected) reads as 0.
    std::int16_t operator[](int column) const
    {
        return column >= 1 && column <= kCount ? ReadFareValue(bytes_, column) : std::int16_t(0);
    }

private:
    friend class FareTable;
    static const unsigned char kNone[kBytes]; // an empty row's zeros
    const unsigned char* bytes_ = kNone;
};

struct FareRow {
    QString Name;
    std::int16_t TicketNo = 0;
    FareValues Values;
};

class FareTable {
public:
    static constexpr int kRows = 301;
    // Cell columns of SetFareCell: 1 the name, 2 the ticket number, 3..152 data columns 1..150.
    static constexpr int kNameColumn = 1;
    static constexpr int kTicketColumn = 2;
    static constexpr int kFirstValueColumn = 3;
    static constexpr int kLastColumn = kFirstValueColumn + FareValues::kCount - 1;

    FareTable();

    // Rows 1..301; any other number reads as an empty row.
    const FareRow& operator[](int row) const;

    // Empties every row: empty names, zero ticket numbers and values.
    void ClearFareTable() { ClearFareRows(1); }
    // Empties the rows from firstRow to the last.
    void ClearFareRows(int firstRow);

    // Writes one cell. Returns false, leaving the table as it was, for a row outside 1..301,
    // a column outside 1..152, or (columns 2..152) a value that is no 16-bit number.
    bool SetFareCell(int row, int column, int value);
    bool SetFareCell(int row, int column, const QString& value);
    // Takes the rows of a route as a load does: rows 1..n from the records, the rows after them
    // emptied, names converted from CP932. The records must lie in `file`, whose bytes the table
    // keeps for the data columns. At most 301 records.
    void SetFareRows(QByteArray file, std::span<const FareRecordView> records);
    // The same for the route a fare data file holds, read and checked against the start section
    // as ParseFareFile does, in one walk over it; when a check fails the table stays as it was.
    // Returns what the checks found (without the records).
    ParsedFareFile LoadFareRows(QByteArray file, int sectionNo);

private:
    static bool validCell(int row, int column)
    {
        return row >= 1 && row <= kRows && column >= kNameColumn && column <= kLastColumn;
    }

    // Taking a route's records as rows 1..n, names decoded into one text.
    class Taking;
    // The table keeps the file's bytes (or those of its records) for the rows' values.
    void takeFile(QByteArray file, Taking& taking);
    // The data columns of the row, in storage of the table's own that a cell may be written to.
    unsigned char* writableValues(int row);

    std::vector<FareRow> rows_; // rows_[0] is row 1
    QByteArray file_;           // the loaded route's fare data file: the rows' data columns
    // The loaded route's names, each followed by a NUL: a row's name is a part of it (see Taking).
    QString names_;
    // Data columns that SetFareCell has written, by row; made on the first such write.
    std::unique_ptr<std::array<std::array<unsigned char, FareValues::kBytes>, kRows>> written_;
};

} // namespace tarvelo
