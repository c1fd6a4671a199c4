// readings_table.h: ReadingsTable, the readings of readings.csv under the announcements: one "表記,よみ" a row.
#pragma once

#include "route_edit_ui/route_table.h"

namespace tarvelo {

class ReadingsTable final : public RouteTable {
    Q_OBJECT
public:
    explicit ReadingsTable(RouteModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

} // namespace tarvelo
