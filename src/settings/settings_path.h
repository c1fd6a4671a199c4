// settings_path.h: where the settings file lives.
#pragma once

#include <QString>

namespace tarvelo {

// The executable's folder and name with ".in4" when that folder can be written (a copy
// unpacked in a folder of its own); otherwise the same file name in the user's
// configuration folder, so that an installed program still keeps its settings.
// Loading and saving both use this one rule.
QString SettingsPathFor(const QString& executablePath, bool executableFolderWritable, const QString& configFolder);

// The path for this run.
QString SettingsFilePath();

} // namespace tarvelo
