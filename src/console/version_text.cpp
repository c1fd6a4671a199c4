// version_text.cpp: the version box's text, from the executable's name, the build's version and the clock.
#include "console/version_text.h"

namespace tarvelo::console {

ProgramVersion BuildVersion()
{
    return {TARVELO_VERSION_MAJOR, TARVELO_VERSION_MINOR, TARVELO_VERSION_PATCH};
}

QString VersionText(const QString& exeName, const ProgramVersion& version, const QDate& today)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("型番：") + exeName + crlf
        + QStringLiteral("バージョン：%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision) + crlf
        + crlf
        + QStringLiteral("配布：Tarvelo プロジェクト") + crlf
        + QStringLiteral("開発：Tarvelo 開発チーム 2026-%1").arg(today.year(), 4, 10, QChar(u'0')) + crlf;
}

} // namespace tarvelo::console
