// settings_path.cpp: the settings file beside the executable, or in the user's configuration folder.
#include "settings/settings_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelo {

namespace {

QString fileName(const QFileInfo& executable)
{
    return executable.completeBaseName() + QStringLiteral(".in4");
}

} // namespace

QString SettingsSavePath(const QString& executablePath, bool executableFolderWritable, const QString& configFolder)
{
    const QFileInfo executable(executablePath);
    return QDir(executableFolderWritable ? executable.absolutePath() : configFolder).filePath(fileName(executable));
}

QString SettingsLoadPath(const QString& executablePath, bool executableFolderWritable, const QString& configFolder)
{
    const QString saved = SettingsSavePath(executablePath, executableFolderWritable, configFolder);
    if (QFileInfo::exists(saved))
        return saved;
    return SettingsSavePath(executablePath, true, configFolder);
}

SettingsFiles ThisRunSettingsFiles()
{
    const QString executable = QCoreApplication::applicationFilePath();
    const bool writable = QFileInfo(QFileInfo(executable).absolutePath()).isWritable();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return {SettingsLoadPath(executable, writable, config), SettingsSavePath(executable, writable, config)};
}

} // namespace tarvelo
