// status_line.cpp: the console's state and its stop changes written as lines for a terminal or a script.
#include "status_line.h"

#include <QStringList>

namespace tarvelo::ctl {

// Turns the console's properties, or a stop's index and name, into one line of text, keeping no
// state between calls. StatusLine collects words in a fixed order, joins them with single spaces
// and leaves the stop's part to StopLine. A missing property reads as zero, false or empty, so an
// empty map gives "no route set".
QString StatusLine(const QVariantMap& properties)
{
    const int rows = properties.value(QStringLiteral("RowCount")).toInt();
    if (rows <= 0)
        return QStringLiteral("no route set");
    QStringList words{QStringLiteral("route"), properties.value(QStringLiteral("Route")).toString(),
                      QStringLiteral("section"), QString::number(properties.value(QStringLiteral("Section")).toInt()),
                      StopLine(properties.value(QStringLiteral("StopIndex")).toInt(),
                               properties.value(QStringLiteral("StopName")).toString(), rows)};
    if (properties.value(QStringLiteral("LateNight")).toBool())
        words.append(QStringLiteral("late-night"));
    if (properties.value(QStringLiteral("DisplayCleared")).toBool())
        words.append(QStringLiteral("cleared"));
    words.append(QStringLiteral("fares"));
    // An empty word would leave two spaces in a row, and a script splitting on spaces would
    // miscount the fare columns.
    for (const QString& cell : properties.value(QStringLiteral("Cells")).toStringList())
        words.append(cell.isEmpty() ? QStringLiteral("-") : cell);
    return words.join(u' ');
}

QString StopLine(int stopIndex, const QString& stopName, int rowCount)
{
    const QString stop = QString::number(stopIndex + 1);
    // Both values go in through one arg call, so a "%1" inside a stop name stays as it is.
    return QStringLiteral("stop %1 \"%2\"").arg(rowCount > 0 ? stop + u'/' + QString::number(rowCount) : stop, stopName);
}

} // namespace tarvelo::ctl
