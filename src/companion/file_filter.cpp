// file_filter.cpp: the filter pairs of the file picker, read up to their closing double NUL.
#include "companion/file_filter.h"
#include "common/cp932.h"

#include <cstring>

namespace companion {
namespace {

// "*.wav" becomes "*.[wW][aA][vV]": the picker compares names case by case on this system.
QString eitherCase(const QString& pattern)
{
    if (pattern == u"*.*")
        return QStringLiteral("*");
    QString out;
    for (QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += u'[' + QString(c.toLower()) + QString(c.toUpper()) + u']';
        else
            out += c;
    }
    return out;
}

QString patternList(const QString& patterns)
{
    QStringList out;
    for (const QString& p : patterns.split(u';', Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty())
            out << eitherCase(p.trimmed());
    return out.join(u' ');
}

} // namespace

QStringList parseFileFilter(const char* filter)
{
    QStringList filters;
    if (!filter)
        return filters;
    const char* p = filter;
    while (*p) {
        const size_t descriptionLength = std::strlen(p);
        const char* pattern = p + descriptionLength + 1;
        if (!*pattern)
            break;
        const size_t patternLength = std::strlen(pattern);
        const QString description = tarvelo::fromCp932(std::string_view(p, descriptionLength));
        const QString patterns = patternList(tarvelo::fromCp932(std::string_view(pattern, patternLength)));
        if (!patterns.isEmpty())
            filters << description + QStringLiteral(" (") + patterns + u')';
        p = pattern + patternLength + 1;
    }
    return filters;
}

} // namespace companion
