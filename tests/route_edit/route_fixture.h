// route_fixture.h: small routes for the route editor's tests, built in a line, and the files they are saved in.
#pragma once

#include "route_edit/route_data.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace tarvelo::test {

// Stops named as given, stop i issuing ticket number i (from 1), no fares, no distances.
inline std::vector<RouteStop> Stops(const QStringList& names)
{
    std::vector<RouteStop> stops;
    for (const QString& name : names) {
        RouteStop& s = stops.emplace_back();
        s.name = name;
        s.ticketNo = std::int16_t(stops.size());
    }
    return stops;
}

// The fares of tickets 1..n of every stop, row by row, as a bus fare table is read.
inline std::vector<std::vector<int>> Fares(const std::vector<RouteStop>& stops, int tickets)
{
    std::vector<std::vector<int>> table;
    for (const RouteStop& s : stops) {
        std::vector<int>& row = table.emplace_back();
        for (int t = 1; t <= tickets; ++t)
            row.push_back(s.fare(t));
    }
    return table;
}

// A file's bytes, or "(missing)".
inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

inline void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace tarvelo::test
