// board_scale.cpp: the remembered board scale, kept in display.ini.
#include "common/board_scale.h"

#include "common/display_settings.h"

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
    return DisplaySettingsPath();
}

double LoadBoardScale()
{
    bool ok = false;
    const double scale = LoadDisplaySetting(kKey).toDouble(&ok);
    return ok && IsBoardScale(scale) ? scale : 1.0;
}

bool SaveBoardScale(double scale)
{
    return SaveDisplaySetting(kKey, scale);
}

} // namespace tarvelo
