// status_line.h: the one-line texts tarvelo-ctl prints of the console's state and of a stop change.
#pragma once

#include <QString>
#include <QVariantMap>

namespace tarvelo::ctl {

// From the properties of org.tarvelo.Console1: `route 12 section 1 stop 3/12 "駅前" fares - 150 …`,
// with "late-night" and "cleared" before the fares while they are on; stops count from 1 and
// a blank cell is "-".
QString StatusLine(const QVariantMap& properties);

// `stop 3 "駅前"` for a 0-based stop index, `stop 3/12 "駅前"` with the route's row count.
QString StopLine(int stopIndex, const QString& stopName, int rowCount = 0);

} // namespace tarvelo::ctl
