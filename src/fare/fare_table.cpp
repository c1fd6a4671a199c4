// fare_table.cpp: the fare table's rows and the one cell writer through which they change.
#include "fare/fare_table.h"

#include <cmath>
#include <limits>

namespace tarvelo {
namespace {

bool validRow(int row)
{
    return row >= 1 && row <= FareTable::kRows;
}

bool fitsInt16(double value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

} // namespace

FareTable::FareTable() : rows_(size_t(kRows)) {}

const FareRow& FareTable::operator[](int row) const
{
    static const FareRow empty;
    return validRow(row) ? rows_[size_t(row - 1)] : empty;
}

void FareTable::ClearFareTable()
{
    for (FareRow& r : rows_)
        r = FareRow();
}

bool FareTable::SetFareCell(int row, int column, int value)
{
    if (!validRow(row) || column < kNameColumn || column > kLastColumn)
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
    if (!validRow(row) || column < kNameColumn || column > kLastColumn)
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
