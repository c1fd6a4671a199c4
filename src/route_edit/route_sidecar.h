// route_sidecar.h: the editor's own file beside a route: the names of its data columns and the distances of its stops.
//
// UTF-8 text, one setting a line, which the board never reads:
//   column,85,放送番号       the name of data column 85..150
//   distance,3,1.2           stop 3 lies 1.2 km from the first
// "#" starts a comment. A line that says nothing the editor knows is left out, so a file
// written by a later editor still opens.
#pragma once

#include "route_edit/route_data.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tarvelo {

// A few hundred lines at most; anything far larger is no sidecar of this editor.
constexpr qint64 kMaxSidecarSize = 1 << 20;

// The sidecar's name beside the route's fare data file.
QString SidecarFileName(const QString& route);

// Sets the column names and the distances of the stops that exist.
void ReadSidecar(QByteArrayView bytes, RouteData& route);
QByteArray WriteSidecar(const RouteData& route);
// Nothing worth a file: no names, no distances.
bool SidecarIsEmpty(const RouteData& route);

} // namespace tarvelo
