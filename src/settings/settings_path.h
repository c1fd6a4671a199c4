// settings_path.h: where the settings file is read from and written to.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelo {

// The file is named after the executable with ".in4". It lives beside the executable when
// it may (a copy unpacked in a folder of its own, see SettingsBesideExecutable), otherwise in
// the user's configuration folder, so that an installed program still keeps its settings.
QString SettingsSavePath(const QString& executablePath, bool executableFolderWritable, const QString& configFolder);

// Where saving puts the file, when that file is there; otherwise the file beside the
// executable, so that settings copied beside an installed program are read, and saved to the
// configuration folder from then on.
QString SettingsLoadPath(const QString& executablePath, bool executableFolderWritable, const QString& configFolder);

// Whether the file may live beside the executable: its folder can be written by the user who
// runs it, and it is not a folder that installed programs run from. Root can write there too,
// but a file left in /usr/bin would outlive the package and be read by every other user.
bool SettingsBesideExecutable(const QString& executableFolder, bool writableByUser, const QStringList& installedFolders);

// The folders installed programs run from: the one this build installs into, and the system's.
QStringList InstalledProgramFolders();

// The two places for this run.
struct SettingsFiles {
    QString load;
    QString save;
};
SettingsFiles ThisRunSettingsFiles();

} // namespace tarvelo
