// route_sidecar.cpp: reading and writing the column names and stop distances the editor keeps beside a route.
#include "route_edit/route_sidecar.h"

#include "common/cp932.h"

#include <QList>
#include <QLocale>
#include <QStringView>

#include <algorithm>
#include <cmath>

namespace tarvelo {

// Stores column names and stop distances as text lines of a key, a number and a value split by
// commas. ReadSidecar() lays such lines over a route whose stops must already be loaded, and
// leaves settings without a line as they were. WriteSidecar() makes a line for each setting that
// is present. SidecarIsEmpty() applies the same tests of presence, so a caller can tell beforehand
// that only the heading would be written.
QString SidecarFileName(const QString& route)
{
    return route + QStringLiteral(".route.txt");
}

void ReadSidecar(QByteArrayView bytes, RouteData& route)
{
    const QString text = fromUtf8OrCp932(withoutUtf8Bom(bytes));
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'#'))
            continue;
        // Only the first two commas split the line, so a name may hold commas: "column,85,a,b"
        // names column 85 "a,b".
        const qsizetype first = line.indexOf(u',');
        const qsizetype second = first < 0 ? -1 : line.indexOf(u',', first + 1);
        if (second < 0)
            continue;
        const QStringView key = line.first(first);
        bool ok = false;
        const int number = line.sliced(first + 1, second - first - 1).toInt(&ok);
        const QStringView value = line.sliced(second + 1);
        if (!ok)
            continue;
        if (key == u"column" && number >= kFirstNamedColumn && number <= kFareColumns)
            route.columnNames[size_t(number - kFirstNamedColumn)] = value.toString();
        if (key == u"distance" && number >= 1 && size_t(number) <= route.stops.size()) {
            const double km = value.toDouble(&ok);
            if (ok && std::isfinite(km))
                route.stops[size_t(number - 1)].distanceKm = km;
        }
    }
}

QByteArray WriteSidecar(const RouteData& route)
{
    QByteArray out = QByteArrayLiteral("# tarvelo-route: column names and stop distances; the board does not read this file\n");
    for (int i = 0; i < kNamedColumns; ++i) {
        // A line end in a name would start a line of its own.
        QString name = route.columnNames[size_t(i)];
        name.replace(u'\n', u' ').replace(u'\r', u' ');
        // The name is filled in last, so a "%1" typed in it stays as it is.
        if (!name.trimmed().isEmpty())
            out.append(QStringLiteral("column,%1,%2\n").arg(kFirstNamedColumn + i).arg(name.trimmed()).toUtf8());
    }
    for (size_t i = 0; i < route.stops.size(); ++i) {
        // The test is for a distance being present, so 0 is written too. The shortest text that
        // reads back as the same double is used: 1.2 gives "1.2".
        if (const auto km = route.stops[i].distanceKm)
            out.append(QStringLiteral("distance,%1,%2\n").arg(i + 1).arg(QString::number(*km, 'g', QLocale::FloatingPointShortest)).toUtf8());
    }
    return out;
}

bool SidecarIsEmpty(const RouteData& route)
{
    return std::all_of(route.columnNames.begin(), route.columnNames.end(), [](const QString& n) { return n.trimmed().isEmpty(); })
        && std::none_of(route.stops.begin(), route.stops.end(), [](const RouteStop& s) { return s.distanceKm.has_value(); });
}

} // namespace tarvelo
