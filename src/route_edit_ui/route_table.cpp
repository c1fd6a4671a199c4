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
            // A changed row header makes the view measure every row's header again (some 20 ms on
            // the 301-stop route): only a header whose text changed is told.
            for (int row = first; row <= last; ++row) {
                const QString label = headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
                if (size_t(row) < labels_.size() && labels_[size_t(row)] != label) {
                    labels_[size_t(row)] = label;
                    emit headerDataChanged(Qt::Vertical, row, row);
                }
            }
        }
    } else if (which == list_) {
        beginResetModel();
        endResetModel();
        labels_.clear();
        for (int row = 0; row < rowCount(); ++row)
            labels_.push_back(headerData(row, Qt::Vertical, Qt::DisplayRole).toString());
    } else if (also_ && which == *also_ && rowCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    rows_ = rowCount();
}

} // namespace tarvelo
