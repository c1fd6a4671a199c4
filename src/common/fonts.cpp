// fonts.cpp: the substitution table from the system font names to the families on this platform.
#include "common/fonts.h"

#include <QFont>
#include <QStringList>

namespace tarvelo {

void registerFontSubstitutions()
{
    struct Substitution {
        const char* name;
        const char* families[2];
    };
    // Fixed-pitch names go to the fixed-pitch IPA faces, the proportional one to IPA P Gothic.
    static const Substitution table[] = {
        {"ＭＳ ゴシック", {"IPAGothic", "Noto Sans CJK JP"}},
        {"ＭＳ 明朝", {"IPAMincho", "Noto Serif CJK JP"}},
        {"ＭＳ Ｐゴシック", {"IPAPGothic", "Noto Sans CJK JP"}},
    };
    for (const auto& s : table) {
        const QString name = QString::fromUtf8(s.name);
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, {QString::fromUtf8(s.families[0]), QString::fromUtf8(s.families[1])});
    }
}

} // namespace tarvelo
