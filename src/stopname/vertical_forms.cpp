// vertical_forms.cpp: the vertical-writing table: the long-vowel bar, nudged kanji and marks, transposed signs.
#include "stopname/vertical_forms.h"

namespace tarvelo::stopname {

namespace {

// Brackets, arrows and signs whose vertical form is their horizontal form mirrored.
// "～" is the character CP932 gives for 0x8160.
const QString kTransposed = QStringLiteral("（）『』〔〕「」［］＜＞｛｝〈〉《》【】\uFF5E＝→←⇒⇔");

} // namespace

VerticalForm verticalForm(const QString& unit, int fontMode)
{
    if (unit == QStringLiteral("ー"))
        return {QStringLiteral("丨")};
    if (unit == QStringLiteral("申") || unit == QStringLiteral("山"))
        return {unit, (fontMode == 0 || fontMode == 2) ? 1 : 0, 0};
    // Full stop and comma move from the lower left to the upper right of the cell.
    if (unit == QStringLiteral("。") || unit == QStringLiteral("、"))
        return {unit, 10, -10};
    if (unit.size() == 1 && kTransposed.contains(unit[0]))
        return {unit, 0, 0, true};
    return {unit};
}

} // namespace tarvelo::stopname
