// fares_table.cpp: the fares page's cells, with the fares a fare cell cannot show as written marked.
#include "route_edit_ui/fares_table.h"

#include "route_edit/route_checks.h"

#include <QBrush>
#include <QColor>

namespace tarvelo {
namespace {

// Free rides stand out from the fares.
QVariant freeRideMark(int role, int fare)
{
    // Minus one is the fare of a free ride; any other role or fare gets an invalid QVariant, which
    // leaves the view its default look.
    return role == Qt::ForegroundRole && fare == -1 ? QVariant(QBrush(QColor(0x00, 0x60, 0xC0))) : QVariant();
}

} // namespace

FaresTable::FaresTable(RouteModel& model, QObject* parent) : RouteTable(model, RouteList::Stops, std::nullopt, parent) {}

int FaresTable::rowCount(const QModelIndex& parent) const
{
    // A cell has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(model_.data().stops.size());
}

int FaresTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + kFareDataColumns;
}

QVariant FaresTable::data(const QModelIndex& index, int role) const
{
    // at() throws for a row outside the stops, whatever the role.
    const RouteStop& stop = model_.data().stops.at(size_t(index.row()));
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == 0)
            return stop.distanceKm ? QVariant(QString::number(*stop.distanceKm)) : QVariant(QString());
        // Ticket n sits at index n - 1 and a stop's IC list may be shorter than the grid: with
        // three fares, columns 1 to 3 show them and column 4 is blank.
        if (grid_ == FareGrid::Ic)
            return size_t(column) <= stop.icFares.size() ? QVariant(stop.icFares[size_t(column - 1)]) : QVariant(QString());
        return stop.fare(column);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (column == 0)
        return role == Qt::BackgroundRole ? QVariant(QBrush(QColor(0xEE, 0xEE, 0xF6))) : QVariant();
    if (grid_ == FareGrid::Ic)
        return size_t(column) <= stop.icFares.size() ? freeRideMark(role, stop.icFares[size_t(column - 1)]) : QVariant();
    // A faulty cash fare takes its mark here and returns, so the free ride colour is only asked
    // for fares without a fault.
    if (const auto fault = FareFault(stop.fare(column)))
        return marked(role, fault);
    return freeRideMark(role, stop.fare(column));
}

bool FaresTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The grid goes along with the cell, since the same column number means a cash or an IC fare.
    return role == Qt::EditRole && model_.setFareCell(index.row(), index.column(), value.toString(), grid_);
}

void FaresTable::setGrid(FareGrid grid)
{
    if (grid == grid_)
        return;
    // Every fare cell may change with the grid, so grid_ changes between the two reset calls and
    // the view reads everything again.
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

QVariant FaresTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QStringLiteral("%1 %2").arg(section + 1).arg(model_.data().stops.at(size_t(section)).name);
    return section == 0 ? tr("距離km") : QString::number(section);
}

} // namespace tarvelo
