// tape_table.cpp: the announcement lines' cells: text, link and chime flag to edit, the stop and the reading to see.
#include "route_edit_ui/tape_table.h"

#include "route_edit/route_checks.h"
#include "route_edit_ui/spoken_readings.h"

#include <QBrush>
#include <QColor>

namespace tarvelo {

// The cache is held by reference and so must outlive this table. Both connections below name this
// table as their context object, so Qt drops them when the table is destroyed.
TapeTable::TapeTable(RouteModel& model, const SpokenReadingCache& readings, QObject* parent)
    : RouteTable(model, RouteList::Tape, std::nullopt, parent), readings_(readings)
{
    // The handler takes no row, so the whole reading column is announced as changed. Without the
    // row count check an empty table would build its range from row 0 to row -1, which are not
    // cells.
    connect(&readings, &SpokenReadingCache::readingsChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0, Reading), index(rowCount() - 1, Reading));
    });
    // The stop column names stops.
    connect(&model, &RouteModel::replaced, this, [this](RouteList which) {
        // Stop names come from a different list than the one this table shows, so a renamed or
        // removed stop has to refresh this column from here.
        if (which == RouteList::Stops && rowCount() > 0)
            emit dataChanged(index(0, Stop), index(rowCount() - 1, Stop));
    });
}

int TapeTable::rowCount(const QModelIndex& parent) const
{
    // A cell has no children: a valid parent gets 0, as Qt expects of a flat table.
    return parent.isValid() ? 0 : int(model_.data().tape.size());
}

int TapeTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

int TapeTable::stopOf(int row) const
{
    int stop = 0;
    // Row itself is counted, so a linked line already shows the stop it moves to. Link values 0,
    // 1, 0, 1 give stops 0, 1, 1, 2. The count starts over at each call, and row must be an
    // existing line.
    for (int i = 0; i <= row; ++i)
        stop += model_.data().tape[size_t(i)].entry.Link == 1 ? 1 : 0;
    return stop;
}

QVariant TapeTable::data(const QModelIndex& index, int role) const
{
    // The line is fetched before role and column are looked at, so the index must name an existing
    // row whatever is asked.
    const TapeEntry& e = model_.data().tape.at(size_t(index.row())).entry;
    const auto& stops = model_.data().stops;
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (column) {
        case Play: return role == Qt::DisplayRole ? QStringLiteral("▶") : QVariant();
        case Text: return e.Text;
        case Link: return e.Link;
        case Flag: return e.Flag;
        case Reading: return readings_.reading(index.row());
        case Stop: {
            const int stop = stopOf(index.row());
            // Shown counting from 1: with three stops, a line after the third link has stop 3 and
            // reads "4 ―". The number is filled in before the name, so a name that itself contains
            // "%1" is left as it is.
            return size_t(stop) < stops.size() ? QStringLiteral("%1 %2").arg(stop + 1).arg(stops[size_t(stop)].name)
                                               : QStringLiteral("%1 ―").arg(stop + 1);
        }
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole && (column == Play || column == Link || column == Flag))
        return QVariant::fromValue(Qt::AlignCenter);
    if (role == Qt::ToolTipRole && column == Play)
        return tr("この行を読み上げる");
    if (column == Text) {
        // From here on the text column answers each remaining role itself. A fault takes the tip
        // over from the full text.
        const std::optional<QString> fault = TapeTextFault(e.Text);
        // A long line is read whole in its tip.
        return !fault && role == Qt::ToolTipRole ? QVariant(e.Text) : marked(role, fault);
    }
    if (column == Reading && role == Qt::ToolTipRole)
        return readings_.reading(index.row());
    // Has to come before the grey below, because a stop past the end of the list returns here for
    // every role still open.
    if (column == Stop && size_t(stopOf(index.row())) >= stops.size())
        return marked(role, tr("路線の停留所は%1か所です").arg(stops.size()));
    if (role == Qt::ForegroundRole && (column == Stop || column == Reading))
        return QBrush(QColor(0x50, 0x50, 0x50));
    return {};
}

bool TapeTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Indexed by the Column enum and to be kept in its order: the model numbers text, link and
    // chime flag 0, 1 and 2, so table column 4 (Flag) becomes 2. The -1 columns refuse edits.
    static constexpr int modelColumn[Columns] = {-1, 0, 1, -1, 2, -1};
    const int column = modelColumn[index.column()];
    return role == Qt::EditRole && column >= 0 && model_.setTapeCell(index.row(), column, value.toString());
}

Qt::ItemFlags TapeTable::flags(const QModelIndex& index) const
{
    const int column = index.column();
    // The same three columns that setData accepts. The others skip RouteTable and take Qt's plain
    // table flags, which do not include editing.
    if (column == Text || column == Link || column == Flag)
        return RouteTable::flags(index);
    return QAbstractTableModel::flags(index);
}

QVariant TapeTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    // In the order of the Column enum, since section indexes it directly; the play column has no
    // title.
    static const char* const names[Columns] = {"", "放送文", "連動", "停留所", "チャイム", "読み"};
    return tr(names[section]);
}

} // namespace tarvelo
