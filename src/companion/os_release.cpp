// os_release.cpp: the os-release reading behind GetOsInfo.
#include "companion/os_release.h"

#include <QHash>

namespace companion {
namespace {

// A value may be quoted in double or single quotes; inside double quotes a backslash
// escapes the next character, as the os-release format allows.
QString unquote(QStringView value)
{
    value = value.trimmed();
    if (value.size() < 2 || (value.front() != u'"' && value.front() != u'\'') || value.back() != value.front())
        return value.toString();
    const bool escapes = value.front() == u'"';
    value = value.mid(1, value.size() - 2);
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (escapes && value[i] == u'\\' && i + 1 < value.size())
            ++i;
        out += value[i];
    }
    return out;
}

} // namespace

QString parseOsRelease(QStringView text)
{
    QHash<QString, QString> fields;
    for (QStringView line : text.split(u'\n')) {
        line = line.trimmed();
        const qsizetype eq = line.indexOf(u'=');
        if (line.startsWith(u'#') || eq <= 0)
            continue;
        fields.insert(line.left(eq).trimmed().toString(), unquote(line.mid(eq + 1)));
    }
    const QString pretty = fields.value(QStringLiteral("PRETTY_NAME"));
    if (!pretty.isEmpty())
        return pretty;
    return (fields.value(QStringLiteral("NAME")) + u' ' + fields.value(QStringLiteral("VERSION"))).trimmed();
}

} // namespace companion
