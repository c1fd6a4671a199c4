// fonts.cpp: the font configuration read ahead, the substitution table from the system font names
// to the families on this platform, and fonts made straight with those families.
#include "common/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace tarvelo {
namespace {

struct Substitution {
    const char* name;
    const char* families[2];
};

// Fixed-pitch names go to the fixed-pitch IPA faces, the proportional one to IPA P Gothic.
constexpr Substitution kSubstitutions[] = {
    {"ＭＳ ゴシック", {"IPAGothic", "Noto Sans CJK JP"}},
    {"ＭＳ 明朝", {"IPAMincho", "Noto Serif CJK JP"}},
    {"ＭＳ Ｐゴシック", {"IPAPGothic", "Noto Sans CJK JP"}},
};

// The installed family that stands in for each name of the table, found once for the run.
QHash<QString, QString> standIns()
{
    const QStringList installed = QFontDatabase::families();
    QHash<QString, QString> found;
    for (const Substitution& s : kSubstitutions) {
        for (const char* family : s.families) {
            if (installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive)) {
                found.insert(QString::fromUtf8(s.name), QString::fromUtf8(family));
                break;
            }
        }
    }
    return found;
}

} // namespace

std::jthread ReadFontConfigAhead()
{
    // Qt's font database reads the same configuration, fontconfig's default one, and finds it ready.
    return std::jthread([] { FcInit(); });
}

void registerFontSubstitutions()
{
    for (const Substitution& s : kSubstitutions) {
        const QString name = QString::fromUtf8(s.name);
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, {QString::fromUtf8(s.families[0]), QString::fromUtf8(s.families[1])});
    }
}

QFont StandInFont(const QString& family, qreal points, bool bold)
{
    static const QHash<QString, QString> families = standIns();
    QFont font(families.value(family, family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace tarvelo
