// excerpt.h: outside input that a message repeats, cut to a short excerpt that says how long it was.
#pragma once

#include <QString>
#include <QStringView>

namespace tarvelo {

// Outside input up to this many characters is repeated whole.
inline constexpr qsizetype kExcerptChars = 40;

// text as it is when it is short; otherwise its first kExcerptChars characters, "…" and its
// length, as in "aaaa…(100000 characters)", so that a message stays a line however long the input.
QString Excerpt(QStringView text);

} // namespace tarvelo
