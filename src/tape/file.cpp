// file.cpp: the announcement file's name, matched without regard to case when needed, and its bytes.
#include "tape/file.h"

#include "common/outside_file.h"

#include <QDir>
#include <QFileInfo>

namespace tarvelo {

// Settles which path holds a route's announcement file, then reads it under a size limit. The
// folder is listed only when the exact name does not exist.
QString TapeFilePath(const QString& folder, const QString& route)
{
    const QString path = folder + route + QStringLiteral("tp.csv");
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.dir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Entries come sorted by name, so the choice among several matches does not depend on
    // directory order.
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    // With no match the exact path is still returned, leaving the failure to the read.
    return path;
}

std::optional<QByteArray> ReadTapeBytes(const FilePath& path, QString* why)
{
    OutsideFile file(path);
    std::optional<QByteArray> bytes = file.readAll(kMaxTapeFileSize);
    if (!bytes && why)
        *why = file.errorString();
    return bytes;
}

} // namespace tarvelo
