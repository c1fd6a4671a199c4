// route_setting.cpp: folders, section clamp, route base name and the fare file lookup of a route setting.
#include "fare/route_setting.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tarvelo {
namespace {

constexpr int kFirstSection = 1;
constexpr int kLastSection = 300;

} // namespace

QString RouteFolder(const QString& text)
{
    if (text.isEmpty() || text.endsWith(u'/'))
        return text;
    if (text.endsWith(u'\\'))
        return text.chopped(1) + u'/';
    return text + u'/';
}

std::int16_t SectionFromText(const QString& digits)
{
    // Saturating, so that no entry, however long, can overflow.
    int value = 0;
    for (const QChar c : digits) {
        if (c.isDigit())
            value = std::min(value * 10 + c.digitValue(), kLastSection + 1);
    }
    return std::int16_t(std::clamp(value, kFirstSection, kLastSection));
}

QString RouteBaseName(const QString& routeDigits)
{
    qsizetype zeros = 0;
    while (zeros < routeDigits.size() && routeDigits[zeros] == u'0')
        ++zeros;
    const QString base = routeDigits.mid(zeros);
    return base.isEmpty() ? QStringLiteral("0") : base;
}

QString FareFilePath(const QString& folder, const QString& baseName)
{
    const QString wanted = baseName + QStringLiteral(".hy3");
    const QString exact = folder + wanted;
    if (QFileInfo(exact).isFile())
        return exact;
    // Sorted, so that of several spellings the same one is taken every time.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& name : files) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder + name;
    }
    return exact;
}

} // namespace tarvelo
