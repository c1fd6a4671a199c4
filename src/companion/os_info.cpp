// os_info.cpp: GetOsInfo, the running system's name from os-release, else from uname.
#include "companion/Trv4Res.h"
#include "companion/os_release.h"
#include "common/cp932.h"

#include <QFile>
#include <sys/utsname.h>

namespace {

// Finds a display name for the running system and hands it out in CP932. The os-release file in
// /etc is tried first, then the one in /usr/lib, then uname, with a fixed word as the last resort.
QString systemName()
{
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // A file that opens but names no system also leads to the next one.
        const QString name = companion::parseOsRelease(QString::fromUtf8(file.readAll()));
        if (!name.isEmpty())
            return name;
    }
    utsname u{};
    if (uname(&u) == 0)
        return QString::fromUtf8(u.sysname) + u' ' + QString::fromUtf8(u.release);
    return QStringLiteral("Linux");
}

} // namespace

QByteArray GetOsInfo()
{
    return tarvelo::toCp932Lossy(systemName());
}
