// stops_table.cpp: the stops page's cells and their marks: a name the board's files cannot hold as written, a ticket number beyond the fare cells, the LCD's names.
#include "route_edit_ui/stops_table.h"

#include "route_edit/route_checks.h"
#include "route_edit/route_lcd.h"

#include <algorithm>

namespace tarvelo {
namespace {

// Presents the model's stops as an editable grid: name and ticket number first, then the named
// data columns, one gap column, and the LCD names. Reads go straight to the route model and edits
// go back through it, so the table keeps no copy of a cell. The column arithmetic here is shared
// by cells, headers and the usage test, so a change of layout must reach all of them.
constexpr int kFixedColumns = 2;

// The LCD's name a column shows, or nullptr for another column.
template <class Names>
auto* lcdName(Names& names, int column)
{
    // Taking the pointer type from the member lets one template serve const stops in reading and
    // in the edit check.
    decltype(&names.english) all[] = {&names.english, &names.chinese, &names.korean};
    const int k = column - kFirstLcdNameColumn;
    return k >= 0 && k < kLcdNameColumns ? all[k] : nullptr;
}

} // namespace

StopsTable::StopsTable(RouteModel& model, QObject* parent) : RouteTable(model, RouteList::Stops, RouteList::ColumnNames, parent) {}

int StopsTable::dataColumnOf(int column)
{
    // Table column 2 gives 85 + 2 - 2 = 85; 0 can stand for none because data columns count from
    // 1.
    return column < kFixedColumns || column >= kFixedColumns + kNamedColumns ? 0 : kFirstNamedColumn + column - kFixedColumns;
}

int StopsTable::columnOfData(int dataColumn)
{
    // No range check: the caller must pass a named data column, as 85, which gives 2.
    return dataColumn - kFirstNamedColumn + kFixedColumns;
}

int StopsTable::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(model_.data().stops.size());
}

int StopsTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFirstLcdNameColumn + kLcdNameColumns;
}

Qt::ItemFlags StopsTable::flags(const QModelIndex& index) const
{
    // The column between the data columns and the LCD's names is none (hidden in the view).
    if (index.column() == kNoColumn)
        return Qt::NoItemFlags;
    return RouteTable::flags(index);
}

bool StopsTable::isUsed(int dataColumn) const
{
    // Names are indexed from the first named column but values from data column 1, so column 85 is
    // name 0 and value 84.
    const auto& stops = model_.data().stops;
    return !model_.data().columnNames[size_t(dataColumn - kFirstNamedColumn)].isEmpty()
        || std::any_of(stops.begin(), stops.end(), [&](const RouteStop& s) { return s.values[size_t(dataColumn - 1)] != 0; });
}

QVariant StopsTable::data(const QModelIndex& index, int role) const
{
    const RouteStop& stop = model_.data().stops.at(size_t(index.row()));
    const int column = index.column();
    if (const QString* name = lcdName(stop.lcdNames, column)) {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return *name;
        // A Chinese or Korean name needs an English one; blanks alone do not count as English, and
        // the mark goes on the English cell only.
        const bool englishMissing = stop.lcdNames.english.trimmed().isEmpty()
            && !(stop.lcdNames.chinese + stop.lcdNames.korean).isEmpty();
        return column == kFirstLcdNameColumn && englishMissing
            ? marked(role, tr("中国語名・韓国語名には英語名（ローマ字）が要ります"))
            : QVariant();
    }
    // Must come before the value lookup, where a data column of 0 would index below the start.
    if (dataColumnOf(column) == 0 && column >= kFixedColumns)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == 0)
            return stop.name;
        return column == 1 ? stop.ticketNo : stop.values[size_t(dataColumnOf(column) - 1)];
    }
    if (role == Qt::TextAlignmentRole && column > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (column == 0)
        return marked(role, StopNameFault(stop.name));
    // A number out of range is still shown, only marked; 0 passes.
    if (column == 1 && (stop.ticketNo < 0 || stop.ticketNo > kFareDataColumns))
        return marked(role, tr("整理券番号は0～%1です").arg(kFareDataColumns));
    return {};
}

bool StopsTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    // LCD names are checked before the model changes, so a refused text leaves the old name
    // standing.
    if (lcdName(model_.data().stops.at(size_t(index.row())).lcdNames, index.column())) {
        if (const auto why = LcdNameFault(value.toString())) {
            emit refused(*why);
            return false;
        }
    }
    return model_.setStopCell(index.row(), index.column(), value.toString());
}

QVariant StopsTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section == 0)
        return tr("停留所名");
    if (section == 1)
        return tr("整理券");
    // Translated once, at the first call that gets here.
    static const QString kNames[] = {tr("英語名"), tr("中国語名"), tr("韓国語名")};
    if (section >= kFirstLcdNameColumn)
        return kNames[section - kFirstLcdNameColumn];
    if (dataColumnOf(section) == 0)
        return QString();
    const int dataColumn = dataColumnOf(section);
    const QString& name = model_.data().columnNames[size_t(dataColumn - kFirstNamedColumn)];
    // The name is filled in last, so a percent sign in it is not taken for a placeholder.
    return name.isEmpty() ? QString::number(dataColumn) : QStringLiteral("%1 %2").arg(dataColumn).arg(name);
}

} // namespace tarvelo
