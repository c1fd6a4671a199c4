// display_settings.cpp: reads and writes display.ini with QSettings in INI form.
#include "common/display_settings.h"

#include "common/outside_file.h"

#include <QSettings>
#include <QStandardPaths>

namespace tarvelo {

QString DisplaySettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/display.ini");
}

QVariant LoadDisplaySetting(const QString& key)
{
    // QSettings opens the file itself: a pipe there would hold the start for good.
    if (!IsAbsentOrPlainFile(DisplaySettingsPath(), kMaxIniFileSize))
        return {};
    return QSettings(DisplaySettingsPath(), QSettings::IniFormat).value(key);
}

bool SaveDisplaySetting(const QString& key, const QVariant& value)
{
    // Saving reads the file first, to keep what else it holds.
    if (!IsAbsentOrPlainFile(DisplaySettingsPath(), kMaxIniFileSize))
        return false;
    QSettings ini(DisplaySettingsPath(), QSettings::IniFormat);
    ini.setValue(key, value);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace tarvelo
