// fuzz_route_sidecar.cpp: the editor's sidecar reader on any bytes: it never fails, and what it keeps is written back and read again the same.
#include "route_edit/route_sidecar.h"

#include <cstdlib>

using namespace tarvelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RouteData route;
    route.stops.resize(5);
    ReadSidecar(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), route);
    RouteData again;
    again.stops.resize(5);
    ReadSidecar(WriteSidecar(route), again);
    for (size_t i = 0; i < route.columnNames.size(); ++i) {
        if (route.columnNames[i].trimmed() != again.columnNames[i] && !route.columnNames[i].contains(u'\n')
            && !route.columnNames[i].contains(u'\r'))
            std::abort();
    }
    for (size_t i = 0; i < route.stops.size(); ++i) {
        if (route.stops[i].distanceKm != again.stops[i].distanceKm)
            std::abort();
    }
    return 0;
}
