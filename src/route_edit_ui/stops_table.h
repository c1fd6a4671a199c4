// stops_table.h: StopsTable, the stops page: one row per stop, its name, ticket number, data columns 85..150 and the LCD's names.
#pragma once

#include "route_edit_ui/route_table.h"

namespace tarvelo {

class StopsTable final : public RouteTable {
    Q_OBJECT
public:
    explicit StopsTable(RouteModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The data column (85..150) a table column shows, or 0 for the others.
    static int dataColumnOf(int column);
    static int columnOfData(int dataColumn);
    // A data column is used when it has a name or a stop has a value in it.
    bool isUsed(int dataColumn) const;
    // The column between the data columns and the LCD's names, which takes nothing.
    static constexpr int kNoColumn = kFirstLcdNameColumn - 1;

signals:
    // A text typed that the cell refuses, with why (a comma in a name of NNlcd.csv).
    void refused(const QString& why);
};

} // namespace tarvelo
