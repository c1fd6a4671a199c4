// file.h: finds and reads a route's announcement file.
#pragma once

#include "common/file_path.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvelo {

// Far more than the longest script: 301 stops with long announcements take well under 1 MB.
constexpr qint64 kMaxTapeFileSize = 4 << 20;

// The announcement file of a route: folder + route + "tp.csv". File names are case-sensitive
// here while the files are known as "…Tp.csv", so when the exact name is missing the first
// name in the folder that matches it without regard to case is taken.
QString TapeFilePath(const QString& folder, const QString& route);

// The whole file, or nullopt when it is missing, cannot be read, is no regular file or is
// larger than kMaxTapeFileSize; `why`, when given, then says which in the platform's words.
std::optional<QByteArray> ReadTapeBytes(const FilePath& path, QString* why = nullptr);

} // namespace tarvelo
