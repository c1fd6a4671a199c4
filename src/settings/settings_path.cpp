// settings_path.cpp: the settings file beside the executable, or in the user's configuration folder.
#include "settings/settings_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelo {

QString SettingsPathFor(const QString& executablePath, bool executableFolderWritable, const QString& configFolder)
{
    const QFileInfo executable(executablePath);
    const QString name = executable.completeBaseName() + QStringLiteral(".in4");
    return QDir(executableFolderWritable ? executable.absolutePath() : configFolder).filePath(name);
}

QString SettingsFilePath()
{
    const QString executable = QCoreApplication::applicationFilePath();
    return SettingsPathFor(executable, QFileInfo(QFileInfo(executable).absolutePath()).isWritable(),
                           QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

} // namespace tarvelo
