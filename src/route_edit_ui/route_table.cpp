// route_table.cpp: the shared part of the editor's table views: redrawing what changed, marking what the board cannot take.
#include "route_edit_ui/route_table.h"

#include <QBrush>
#include <QColor>

namespace tarvelo {

RouteTable::RouteTable(RouteModel& model, RouteList list, std::optional<RouteList> also, QObject* parent)
    : QAbstractTableModel(parent), model_(model), list_(list), also_(also)
{
    connect(&model_, &RouteModel::replaced, this, &RouteTable::follow);
}

Qt::ItemFlags RouteTable::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant RouteTable::marked(int role, const std::optional<QString>& fault)
{
    if (!fault)
        return {};
    if (role == Qt::BackgroundRole)
        return QBrush(QColor(0xFF, 0xD0, 0xD0));
    if (role == Qt::ToolTipRole)
        return *fault;
    return {};
}

void RouteTable::follow(RouteList which, int first, int removed, int inserted)
{
    // An edit in place redraws its rows alone (and those below when they depend on it): on the
    // 301-stop route a whole reset would lay out every row again.
    if (which == list_ && removed == inserted && removed >= 0 && rowCount() == rows_) {
        if (inserted > 0) {
            const int last = rowsDependOnEachOther() ? rowCount() - 1 : first + inserted - 1;
            emit dataChanged(index(first, 0), index(last, columnCount() - 1));
            emit headerDataChanged(Qt::Vertical, first, last);
        }
    } else if (which == list_) {
        beginResetModel();
        endResetModel();
    } else if (also_ && which == *also_ && rowCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    rows_ = rowCount();
}

} // namespace tarvelo
