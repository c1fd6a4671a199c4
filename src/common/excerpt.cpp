// excerpt.cpp: the short, marked excerpt of long outside input in messages.
#include "common/excerpt.h"

#include <algorithm>

namespace tarvelo {

QString Excerpt(QStringView text)
{
    if (text.size() <= kExcerptChars)
        return text.toString();
    // A character outside the BMP is not split in two.
    const qsizetype cut = text[kExcerptChars - 1].isHighSurrogate() ? kExcerptChars - 1 : kExcerptChars;
    const auto characters = std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isLowSurrogate(); });
    return text.left(cut).toString() + QStringLiteral("…(%1 characters)").arg(characters);
}

} // namespace tarvelo
