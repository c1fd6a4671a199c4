// fare_table.h: the in-memory fare table of the loaded route, 301 rows of stop name, ticket number and data columns.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace tarvelo {

// The 150 data columns of a stop, numbered 1..150 as the options offer them. Columns 1..84
// are the fares for ticket numbers 1..84; the rest feed sounds and information digits.
class FareValues {
public:
    static constexpr int kCount = 150;

    // A column outside 1..150 (a list with nothing selected) reads as 0.
    std::int16_t operator[](int column) const
    {
        return column >= 1 && column <= kCount ? values_[size_t(column - 1)] : std::int16_t(0);
    }

private:
    friend class FareTable;
    std::array<std::int16_t, kCount> values_{};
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
    // Writes a whole row at once, as a route load does, in the form the fare data file holds it:
    // the name as CP932 bytes, the 150 data columns as 300 bytes of little-endian 16-bit values.
    // False for a row outside 1..301.
    bool SetFareRow(int row, QByteArrayView cp932Name, std::int16_t ticketNo, const char* littleEndianValues);

private:
    static bool validCell(int row, int column)
    {
        return row >= 1 && row <= kRows && column >= kNameColumn && column <= kLastColumn;
    }

    std::vector<FareRow> rows_; // rows_[0] is row 1
};

} // namespace tarvelo
