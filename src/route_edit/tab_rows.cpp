// tab_rows.cpp: splitting a spreadsheet's clipboard text into rows and cells.
#include "route_edit/tab_rows.h"

namespace tarvelo {

// Walks the text once, keeping the cell and row being built, whether it is inside quotes and
// whether the cell has begun. Tabs close a cell and line feeds close a row, except inside quotes,
// where both are plain text. A quote opens quoting only at the start of a cell; elsewhere it is an
// ordinary character.
std::vector<QStringList> TabRows(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool cellStarted = false;
    const auto endRow = [&] {
        row.push_back(std::exchange(cell, QString()));
        rows.push_back(std::exchange(row, QStringList()));
        cellStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // The doubled quote must be tested before the closing one: "a""b" gives a"b.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                cell += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                cell += c;
            continue;
        }
        if (c == u'"' && !cellStarted && cell.isEmpty()) {
            quoted = cellStarted = true;
        } else if (c == u'\t') {
            row.push_back(std::exchange(cell, QString()));
            cellStarted = false;
        } else if (c == u'\n') {
            endRow();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    // Text ending in a tab still has a last empty cell to add.
    if (cellStarted || !cell.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}

} // namespace tarvelo
