// settings_path.h: where the settings file is read from and written to.
#pragma once

#include <QString>

namespace tarvelo {

// The file is named after the executable with ".in4". It lives beside the executable when
// that folder can be written (a copy unpacked in a folder of its own), otherwise in the user's
// configuration folder, so that an installed program still keeps its settings.
QString SettingsSavePath(const QString& executablePath, bool executableFolderWritable, const QString& configFolder);

// Where saving puts the file, when that file is there; otherwise the file beside the
// executable, so that settings copied beside an installed program are read, and saved to the
// configuration folder from then on.
QString SettingsLoadPath(const QString& executablePath, bool executableFolderWritable, const QString& configFolder);

// The two places for this run.
struct SettingsFiles {
    QString load;
    QString save;
};
SettingsFiles ThisRunSettingsFiles();

} // namespace tarvelo
