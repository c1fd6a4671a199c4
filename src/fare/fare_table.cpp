// fare_table.cpp: the fare table's rows and the one cell writer through which they change.
#include "fare/fare_table.h"

#include "common/cp932.h"

#include <algorithm>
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

const unsigned char FareValues::kNone[FareValues::kBytes] = {};

FareTable::FareTable() : rows_(size_t(kRows)) {}

const FareRow& FareTable::operator[](int row) const
{
    static const FareRow empty;
    return row >= 1 && row <= kRows ? rows_[size_t(row - 1)] : empty;
}

void FareTable::ClearFareRows(int firstRow)
{
    for (size_t i = size_t(std::max(firstRow, 1) - 1); i < rows_.size(); ++i) {
        FareRow& r = rows_[i];
        r.Name = QString();
        r.TicketNo = 0;
        r.Values.bytes_ = FareValues::kNone;
    }
}

void FareTable::SetFareRows(QByteArray file, std::span<const FareRecordView> records)
{
    const size_t count = std::min(records.size(), rows_.size());
    // Bytes a file holds past its last record are not kept, when they would more than double it;
    // the file read stays until the names are taken from it.
    const char* const read = file.constData();
    const qsizetype used = count == 0 ? 0 : records[count - 1].values + FareValues::kBytes - read;
    QByteArray kept = file.size() - used > used ? QByteArray(read, used) : std::move(file);
    for (size_t i = 0; i < count; ++i) {
        const FareRecordView& record = records[i];
        FareRow& r = rows_[i];
        fromCp932(std::string_view(record.Name.data(), size_t(record.Name.size())), r.Name);
        r.TicketNo = record.TicketNo;
        r.Values.bytes_ = reinterpret_cast<const unsigned char*>(kept.constData() + (record.values - read));
    }
    ClearFareRows(int(count) + 1);
    // Moving keeps the bytes where the rows point; the previous route's go with the old file.
    file_ = std::move(kept);
}

unsigned char* FareTable::writableValues(int row)
{
    if (!written_)
        written_ = std::make_unique<std::array<std::array<unsigned char, FareValues::kBytes>, kRows>>();
    unsigned char* own = (*written_)[size_t(row - 1)].data();
    FareValues& values = rows_[size_t(row - 1)].Values;
    if (values.bytes_ != own) {
        std::memcpy(own, values.bytes_, FareValues::kBytes);
        values.bytes_ = own;
    }
    return own;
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
    if (column == kTicketColumn) {
        r.TicketNo = std::int16_t(value);
        return true;
    }
    unsigned char* p = writableValues(row) + 2 * (column - kFirstValueColumn);
    const auto bits = std::uint16_t(value);
    p[0] = static_cast<unsigned char>(bits & 0xFF);
    p[1] = static_cast<unsigned char>(bits >> 8);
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
