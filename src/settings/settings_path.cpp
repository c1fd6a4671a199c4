// settings_path.cpp: the settings file beside the executable, or in the user's configuration folder.
#include "settings/settings_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace tarvelo {

namespace {

// Only the last suffix is dropped: "board.x.exe" gives "board.x.in4", while a name without a dot
// is kept whole.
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
    // Passing true forces the executable's own folder. When the flag was true already, this yields
    // the same path as before. The result isn't checked for existence, so on a first run the
    // caller gets the path of a file that isn't there yet.
    return SettingsSavePath(executablePath, true, configFolder);
}

bool SettingsBesideExecutable(const QString& executableFolder, bool writableByUser, const QStringList& installedFolders)
{
    // Both sides of the comparison are cleaned, since it is made on text: "/usr/bin/" and
    // "/usr/local/../bin" both become "/usr/bin" and match.
    const QString folder = QDir::cleanPath(executableFolder);
    return writableByUser
        && std::none_of(installedFolders.begin(), installedFolders.end(),
                        [&](const QString& installed) { return QDir::cleanPath(installed) == folder; });
}

QStringList InstalledProgramFolders()
{
    return {QStringLiteral(TARVELO_INSTALL_BINDIR), QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin"),
            QStringLiteral("/bin")};
}

SettingsFiles ThisRunSettingsFiles()
{
    const QString executable = QCoreApplication::applicationFilePath();
    const QString folder = QFileInfo(executable).absolutePath();
    // Decided once and handed to both calls below, so that loading and saving work from the same
    // choice of folder.
    const bool beside = SettingsBesideExecutable(folder, QFileInfo(folder).isWritable(), InstalledProgramFolders());
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return {SettingsLoadPath(executable, beside, config), SettingsSavePath(executable, beside, config)};
}

} // namespace tarvelo
