// save_leftovers.cpp: QSaveFile's temporary files beside the settings file, found by their exact names and removed.
#include "settings/save_leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tarvelo {

void RemoveSaveLeftovers(const QString& path)
{
    const QFileInfo target(path);
    // QSaveFile's (QTemporaryFile's) pattern: the name, a dot and six ASCII letters.
    const QRegularExpression leftover(QStringLiteral("^%1\\.[A-Za-z]{6}$").arg(QRegularExpression::escape(target.fileName())));
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::System)) {
        if (leftover.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

} // namespace tarvelo
