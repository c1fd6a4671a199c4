// fare_table.cpp: the fare table's rows and the one cell writer through which they change.
#include "fare/fare_table.h"

#include "common/cp932.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace tarvelo {
namespace {

bool fitsInt16(double value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

} // namespace

FareTable::FareTable() : rows_(size_t(kRows)) {}

const FareRow& FareTable::operator[](int row) const
{
    static const FareRow empty;
    return row >= 1 && row <= kRows ? rows_[size_t(row - 1)] : empty;
}

void FareTable::ClearFareRows(int firstRow)
{
    for (size_t i = size_t(std::max(firstRow, 1) - 1); i < rows_.size(); ++i)
        rows_[i] = FareRow();
}

bool FareTable::SetFareRow(int row, QByteArrayView cp932Name, std::int16_t ticketNo, const char* littleEndianValues)
{
    if (row < 1 || row > kRows)
        return false;
    FareRow& r = rows_[size_t(row - 1)];
    fromCp932(std::string_view(cp932Name.data(), size_t(cp932Name.size())), r.Name);
    r.TicketNo = ticketNo;
    std::array<std::int16_t, FareValues::kCount>& values = r.Values.values_;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(values.data(), littleEndianValues, sizeof values);
    } else {
        const auto* p = reinterpret_cast<const unsigned char*>(littleEndianValues);
        for (size_t k = 0; k < values.size(); ++k)
            values[k] = std::int16_t(p[2 * k] | (p[2 * k + 1] << 8));
    }
    return true;
}

bool FareTable::SetFareCell(int row, int column, int value)
{
    if (!validCell(row, column))
        return false;
    FareRow& r = rows_[size_t(row - 1)];
    if (column == kNameColumn) {
        r.Name = QString::number(value);
        return true;
    }
    if (!fitsInt16(value))
        return false;
    if (column == kTicketColumn)
        r.TicketNo = std::int16_t(value);
    else
        r.Values.values_[size_t(column - kFirstValueColumn)] = std::int16_t(value);
    return true;
}

bool FareTable::SetFareCell(int row, int column, const QString& value)
{
    if (!validCell(row, column))
        return false;
    if (column == kNameColumn) {
        rows_[size_t(row - 1)].Name = value;
        return true;
    }
    // A number given as text is rounded half to even, as whole-number conversion does.
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    const double rounded = std::nearbyint(number);
    return fitsInt16(rounded) && SetFareCell(row, column, int(rounded));
}

} // namespace tarvelo
