// fare_table.cpp: the fare table's rows and the one cell writer through which they change.
#include "fare/fare_table.h"

#include "common/cp932_decode.h"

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

// Room for the names of a fare data file, made before they are decoded: a character for each byte
// its records leave for names (never fewer than the names make) and a NUL each, though no more
// than 65536, so that a file much longer than its records reserves no more; names that need more
// grow the text.
qsizetype namesRoom(const QByteArray& file)
{
    if (file.size() < 2)
        return 0;
    const int count = std::clamp<int>(std::int16_t(fare_file_detail::readU16(file.constData())), 0, FareTable::kRows);
    const qsizetype left = file.size() - 2 - count * kFareRecordFixedSize;
    return std::clamp<qsizetype>(left, 0, qsizetype(1) << 16) + count;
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
    // `most`: about the characters of all the names; the text grows when they need more.
    explicit Taking(qsizetype most) : names_(most, Qt::Uninitialized) {}

    // Decodes the record's name for the next row; its values stay where they are.
    void decode(const FareRecordView& record)
    {
        const auto bytes = std::string_view(record.Name.data(), size_t(record.Name.size()));
        // never more characters than bytes, and a NUL after them
        const qsizetype most = used_ + qsizetype(bytes.size()) + 1;
        if (names_.size() < most)
            names_.resize(std::max(most, 2 * names_.size()));
        const qsizetype length = cp932::decode(bytes, names_.data_ptr().data() + used_, table_);
        names_.data_ptr().data()[used_ + length] = 0;
        rows_[taken_++] = {record.values, length, record.TicketNo};
        used_ += length + 1;
    }

    const char* lastValues() const { return taken_ > 0 ? rows_[taken_ - 1].values : nullptr; }

    // The decoded records become the table's rows 1..n, their values read at the same place in
    // `kept` as in `read`; the rows after them are emptied.
    void finish(FareTable& table, const char* read, const QByteArray& kept)
    {
        // While no row has a reference it is the text's only one: cut in place.
        names_.truncate(used_);
        QStringPrivate& storage = names_.data_ptr();
        auto* const block = storage.d_ptr();
        auto* const previous = table.names_.data_ptr().d_ptr();
        int givenBack = 0;
        int counted = 0;
        char16_t* name = storage.data();
        for (size_t i = 0; i < table.rows_.size(); ++i) {
            FareRow& r = table.rows_[i];
            // A part of the previous names gives its reference back below, with the others.
            if (previous && r.Name.data_ptr().d_ptr() == previous)
                ++givenBack;
            else
                r.Name = QString();
            if (i < taken_) {
                const Taken& row = rows_[i];
                // an empty name is a null text, holding nothing
                if (row.nameLength > 0) {
                    new (&r.Name) QString(QStringPrivate(block, name, row.nameLength));
                    ++counted;
                } else {
                    new (&r.Name) QString();
                }
                name += row.nameLength + 1;
                const char* const values = kept.constData() + (row.values - read);
                r.TicketNo = row.TicketNo;
                r.Values.bytes_ = reinterpret_cast<const unsigned char*>(values);
            } else {
                new (&r.Name) QString();
                r.TicketNo = 0;
                r.Values.bytes_ = FareValues::kNone;
            }
        }
        if (counted > 0)
            block->ref_.fetchAndAddOrdered(counted);
        // The table's names_ holds one more, so that these never come to the last.
        if (givenBack > 0)
            previous->ref_.fetchAndSubOrdered(givenBack);
        table.names_ = std::move(names_);
    }

private:
    struct Taken {
        const char* values;
        qsizetype nameLength;
        std::int16_t TicketNo;
    };
    QString names_;
    const cp932::DecodeTable* table_ = nullptr;
    qsizetype used_ = 0;
    std::array<Taken, kRows> rows_;
    size_t taken_ = 0;
};

void FareTable::SetFareRows(QByteArray file, std::span<const FareRecordView> records)
{
    records = records.first(std::min(records.size(), rows_.size()));
    qsizetype most = 0;
    for (const FareRecordView& record : records)
        most += record.Name.size() + 1;
    Taking taking(most);
    for (const FareRecordView& record : records)
        taking.decode(record);
    takeFile(std::move(file), taking);
}

ParsedFareFile FareTable::LoadFareRows(QByteArray file, int sectionNo)
{
    // One walk checks the file and decodes the names, each record's line read once; the table
    // changes only when the whole file passed.
    Taking taking(namesRoom(file));
    ParsedFareFile parsed = WalkFareFile(file, sectionNo, [&](const FareRecordView& record) { taking.decode(record); });
    if (parsed.fault == FareFileFault::None)
        takeFile(std::move(file), taking);
    return parsed;
}

void FareTable::takeFile(QByteArray file, Taking& taking)
{
    QByteArray kept = keptPart(file, taking.lastValues());
    taking.finish(*this, file.constData(), kept);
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
