// fares_table.h: FaresTable, the fares page: the triangle as a bus fare table is read, stops down, ticket numbers across, of cash or IC fares.
#pragma once

#include "route_edit_ui/route_table.h"

namespace tarvelo {

class FaresTable final : public RouteTable {
    Q_OBJECT
public:
    explicit FaresTable(RouteModel& model, QObject* parent = nullptr);

    // Column 0 is the distance from the first stop, columns 1..84 ticket numbers 1..84.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The fares shown: cash, or the IC table under the same ticket numbers.
    FareGrid grid() const { return grid_; }
    void setGrid(FareGrid grid);

private:
    FareGrid grid_ = FareGrid::Cash;
};

} // namespace tarvelo
