// route_setting.h: the rules of a route setting that need no window: folders, the section, the file names.
#pragma once

#include <QString>
#include <cstdint>

namespace tarvelo {

// A data folder as the options hold it, ready for a file name to be appended: empty stays
// empty (the current folder); a folder ending in "\" (as routes set up elsewhere write it)
// ends in "/" instead; any other folder gets a "/".
QString RouteFolder(const QString& text);

// The start section the digits denote, clamped to 1..300 (nothing entered, or 0, is 1).
std::int16_t SectionFromText(const QString& digits);

// The route number without its leading zeros, as route files are named ("00012" gives
// "12"); nothing entered is "0".
QString RouteBaseName(const QString& routeDigits);

// The fare data file of a route: folder + base + ".hy3" when that file is there, else the
// one file of the folder whose name differs from it only in case (route files copied from
// other systems often end in ".HY3"), else the exact name, whose absence the loader reports.
QString FareFilePath(const QString& folder, const QString& baseName);

} // namespace tarvelo
