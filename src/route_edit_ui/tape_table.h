// tape_table.h: TapeTable, the announcements page: each line of the announcement file with the stop it moves the board to and the reading the voice will say.
#pragma once

#include "route_edit_ui/route_table.h"

namespace tarvelo {

class SpokenReadingCache;

class TapeTable final : public RouteTable {
    Q_OBJECT
public:
    enum Column { Play, Text, Link, Stop, Flag, Reading, Columns };

    TapeTable(RouteModel& model, const SpokenReadingCache& readings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The 0-based stop the board shows while line `row` is spoken, started at the first stop;
    // past the last stop for a line linked beyond it.
    int stopOf(int row) const;

protected:
    bool rowsDependOnEachOther() const override { return true; }

private:
    const SpokenReadingCache& readings_;
};

} // namespace tarvelo
