// display_settings.h: display.ini, the small INI file where the board's display choices are kept.
#pragma once

#include <QString>
#include <QVariant>

namespace tarvelo {

// In the user's configuration folder, beside the voice settings (the settings file beside the
// program has a fixed layout with no room for these choices).
QString DisplaySettingsPath();

// A key's value; an invalid QVariant when the file, or the key, is not there or cannot be read.
QVariant LoadDisplaySetting(const QString& key);
// False when the file could not be written. The other keys stay as they were.
bool SaveDisplaySetting(const QString& key, const QVariant& value);

} // namespace tarvelo
