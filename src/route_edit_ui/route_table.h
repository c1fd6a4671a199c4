// route_table.h: RouteTable, what the editor's table views of a route share: they follow the route model's changes row by row.
#pragma once

#include "route_edit/route_model.h"

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <vector>

namespace tarvelo {

class RouteTable : public QAbstractTableModel {
    Q_OBJECT
public:
    // The table shows the rows of `list`; `also` is another list whose change redraws it
    // whole (the column names over the stops, the readings over the announcements' readings).
    RouteTable(RouteModel& model, RouteList list, std::optional<RouteList> also = std::nullopt, QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    RouteModel& model_;

    // The mark of a cell that the board will not take as written: its background and reason.
    static QVariant marked(int role, const std::optional<QString>& fault);
    // A row's change alters the text of the rows below it too (the stop an announcement moves to).
    virtual bool rowsDependOnEachOther() const { return false; }

private:
    void follow(RouteList which, int first, int removed, int inserted);

    RouteList list_;
    std::optional<RouteList> also_;
    int rows_ = -1; // the rows shown, to tell an edit in place from one that adds or drops rows
    std::vector<QString> labels_; // the row headers shown
};

} // namespace tarvelo
