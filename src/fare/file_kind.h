// file_kind.h: what a file plainly is, so that the route tool can say so when given the wrong one.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace tarvelo {

// "a JPEG picture", "an MP3 sound" … for the pictures, sounds and documents a user may mistake
// for a route file, by the bytes they begin with; empty for any other bytes.
QString KnownFileKind(QByteArrayView bytes);

// True when the file's beginning holds no control bytes but tabs and line ends, as text in any
// of its usual encodings; any binary file soon has one.
bool LooksLikeText(QByteArrayView bytes);

} // namespace tarvelo
