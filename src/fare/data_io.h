// data_io.h: DataIo, the fare table and the state of the current route, and the loading of a fare data file.
#pragma once

#include "fare/fare_table.h"

#include <QString>
#include <cstdint>

namespace tarvelo {

class DataIo {
public:
    // The route number as entered: digits only, at most five, leading zeros kept.
    QString RouteText;
    // Start section of the last route setting, 1..300; also the first fare cell written.
    std::int16_t SectionNo = 0;
    // Rows of the loaded route; written only by a successful load.
    std::int16_t RowCount = 0;
    // 0-based index of the current stop; the current row is StopIndex + 1.
    std::int16_t StopIndex = 0;

    const FareTable& fareTable() const { return table_; }
    void ClearFareTable() { table_.ClearFareTable(); }
    bool SetFareCell(int row, int column, int value) { return table_.SetFareCell(row, column, value); }
    bool SetFareCell(int row, int column, const QString& value) { return table_.SetFareCell(row, column, value); }

    // Reads the fare data file at path for a route set at sectionNo (1..300). On success the
    // table, RowCount and StopIndex describe the new route; otherwise one message box has
    // explained why, and the previous route is kept whole.
    bool LoadFareFile(const QString& path, int sectionNo);

private:
    FareTable table_;
};

// The one DataIo of the running program.
DataIo& dataIo();

} // namespace tarvelo
