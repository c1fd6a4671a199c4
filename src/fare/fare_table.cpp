// fare_table.cpp: the fare table's rows and the one cell writer through which they change.
#include "fare/fare_table.h"

#include "common/cp932.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <limits>

namespace tarvelo {
namespace {

bool fitsInt16(double value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

// The bytes of a file up to the last record's values (nullptr: no records), for the table to keep:
// what the file holds past them is not kept when it would more than double it.
QByteArray keptPart(const QByteArray& file, const char* lastValues)
{
    const qsizetype used = lastValues ? lastValues + FareValues::kBytes - file.constData() : 0;
    return file.size() - used > used ? QByteArray(file.constData(), used) : file;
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

// Every row's name shares the storage of one text, names_, instead of an allocation of its own:
// reading 301 names then writes one block of memory, not 301 scattered ones. A row's QString is
// made on that storage directly, and the rows' references to it are counted in one step each way,
// for an atomic count per row would cost more than decoding the name. A copy of a name, or a name
// written over, counts as any QString does.
class FareTable::Taking {
public:
    // `most`: the bytes of all the names, which never make more characters.
    Taking(FareTable& table, qsizetype most)
        : table_(table), names_(most + qsizetype(table.rows_.size()), Qt::Uninitialized),
          block_(names_.data_ptr().d_ptr()), previous_(table.names_.data_ptr().d_ptr()), next_(names_.data_ptr().data())
    {
    }

    // The next row from this record; its values stay in the file.
    void take(const FareRecordView& record, const char* values)
    {
        FareRow& r = table_.rows_[taken_++];
        const qsizetype length = fromCp932(std::string_view(record.Name.data(), size_t(record.Name.size())), next_);
        next_[length] = 0;
        giveBack(r.Name);
        new (&r.Name) QString(QStringPrivate(block_, next_, length));
        next_ += length + 1;
        r.TicketNo = record.TicketNo;
        r.Values.bytes_ = reinterpret_cast<const unsigned char*>(values);
    }

    // Empties the rows after those taken and hands the names to the table.
    void finish()
    {
        for (size_t i = taken_; i < table_.rows_.size(); ++i) {
            FareRow& r = table_.rows_[i];
            giveBack(r.Name);
            new (&r.Name) QString();
            r.TicketNo = 0;
            r.Values.bytes_ = FareValues::kNone;
        }
        // While the rows' references are not yet counted it is the text's only one: cut in place.
        names_.truncate(next_ - names_.data_ptr().data());
        if (taken_ > 0)
            block_->ref_.fetchAndAddOrdered(int(taken_));
        // The table's names_ holds one more, so that these never come to the last.
        if (givenBack_ > 0)
            previous_->ref_.fetchAndSubOrdered(givenBack_);
        table_.names_ = std::move(names_);
    }

private:
    // Leaves the name holding no reference: a part of the previous names gives its own back in
    // finish(), with the others.
    void giveBack(QString& name)
    {
        if (previous_ && name.data_ptr().d_ptr() == previous_)
            ++givenBack_;
        else
            name = QString();
    }

    FareTable& table_;
    QString names_;
    decltype(names_.data_ptr().d_ptr()) block_;
    decltype(names_.data_ptr().d_ptr()) previous_;
    char16_t* next_;
    size_t taken_ = 0;
    int givenBack_ = 0;
};

void FareTable::SetFareRows(QByteArray file, std::span<const FareRecordView> records)
{
    records = records.first(std::min(records.size(), rows_.size()));
    const char* const read = file.constData();
    QByteArray kept = keptPart(file, records.empty() ? nullptr : records.back().values);
    qsizetype most = 0;
    for (const FareRecordView& record : records)
        most += record.Name.size();
    Taking taking(*this, most);
    for (const FareRecordView& record : records)
        taking.take(record, kept.constData() + (record.values - read));
    taking.finish();
    // Moving keeps the bytes where the rows point; the previous route's go with the old file.
    file_ = std::move(kept);
}

ParsedFareFile FareTable::LoadFareRows(QByteArray file, int sectionNo)
{
    // Checked whole first, so that a refused file leaves the table as it was; the second walk
    // finds the records where the first left them, in the cache.
    qsizetype most = 0;
    const char* last = nullptr;
    ParsedFareFile parsed = WalkFareFile(file, sectionNo, [&](const FareRecordView& record) {
        most += record.Name.size();
        last = record.values;
    });
    if (parsed.fault != FareFileFault::None)
        return parsed;
    QByteArray kept = keptPart(file, last);
    Taking taking(*this, most);
    // The same checks, passed again: the kept bytes hold every record whole.
    WalkFareFile(kept, sectionNo, [&](const FareRecordView& record) { taking.take(record, record.values); });
    taking.finish();
    // Moving keeps the bytes where the rows point; the previous route's go with the old file.
    file_ = std::move(kept);
    return parsed;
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
