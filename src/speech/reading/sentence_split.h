// sentence_split.h: an announcement cut into sentences, so that the first can be heard while the rest is made.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelo {

// Cuts after 。, ！, ？ (and their ASCII forms) and at line ends; closing brackets and
// quotes right after the mark stay with their sentence. Pieces holding nothing but blanks
// are dropped, and every piece is one line.
QStringList SplitSentences(const QString& text);

// The sentences, the first of them cut after its first comma (、, ， or ,) when words follow it,
// so that the first piece to be made, and heard, is short.
QStringList SplitSpeechPieces(const QString& text);

// Whether the piece ends at a comma: the piece after it goes on with the same sentence.
bool EndsAtComma(const QString& piece);

// CR, LF and Unicode's line and paragraph separators.
bool IsLineEnd(QChar c);

} // namespace tarvelo
