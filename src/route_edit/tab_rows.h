// tab_rows.h: rows of cells copied from a spreadsheet, tab-separated as LibreOffice Calc puts them on the clipboard.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tarvelo {

// Rows end in LF or CR LF, cells are split by tabs; a cell in double quotes may hold tabs, line
// ends and doubled quotes. The line end after the last row adds no row.
std::vector<QStringList> TabRows(const QString& text);

} // namespace tarvelo
