// board_scale.cpp: reads and writes the remembered board scale with QSettings in INI form.
#include "common/board_scale.h"

#include "common/outside_file.h"

#include <QSettings>
#include <QStandardPaths>

namespace tarvelo {
namespace {

const QString kKey = QStringLiteral("board/scale");

} // namespace

bool IsBoardScale(double scale)
{
    return scale >= kMinBoardScale && scale <= kMaxBoardScale; // false for NaN too
}

QString BoardScaleRange()
{
    return QStringLiteral("from %1 to %2").arg(kMinBoardScale).arg(kMaxBoardScale);
}

QString BoardScaleSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/display.ini");
}

double LoadBoardScale()
{
    // QSettings opens the file itself: a pipe there would hold the start for good.
    if (!IsAbsentOrPlainFile(BoardScaleSettingsPath(), kMaxIniFileSize))
        return 1.0;
    bool ok = false;
    const double scale = QSettings(BoardScaleSettingsPath(), QSettings::IniFormat).value(kKey).toDouble(&ok);
    return ok && IsBoardScale(scale) ? scale : 1.0;
}

bool SaveBoardScale(double scale)
{
    // Saving reads the file first, to keep what else it holds.
    if (!IsAbsentOrPlainFile(BoardScaleSettingsPath(), kMaxIniFileSize))
        return false;
    QSettings ini(BoardScaleSettingsPath(), QSettings::IniFormat);
    ini.setValue(kKey, scale);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace tarvelo
