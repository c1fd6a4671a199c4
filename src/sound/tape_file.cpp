// tape_file.cpp: the announcement file's name, matched without regard to case when needed, and its bytes.
#include "sound/tape_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvelo {

// Turns a route into a path and a path into bytes. The exact name is tried first and the folder is
// listed only when that fails; with no match the exact path still comes back, and ReadTapeBytes
// then reports the missing file as nullopt.
QString TapeFilePath(const QString& folder, const QString& route)
{
    const QString path = folder + route + QStringLiteral("tp.csv");
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.dir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return path;
}

std::optional<QByteArray> ReadTapeBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll has no failure result of its own, so the error state tells a broken read from an
    // empty file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace tarvelo
