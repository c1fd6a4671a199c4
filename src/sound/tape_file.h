// tape_file.h: finds and reads a route's announcement file.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvelo {

// The announcement file of a route: folder + route + "tp.csv". File names are case-sensitive
// here while the files are known as "…Tp.csv", so when the exact name is missing the first
// name in the folder that matches it without regard to case is taken.
QString TapeFilePath(const QString& folder, const QString& route);

// The whole file, or nullopt when it is missing or cannot be read.
std::optional<QByteArray> ReadTapeBytes(const QString& path);

} // namespace tarvelo
