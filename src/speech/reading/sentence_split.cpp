// sentence_split.cpp: one pass over the text, cutting at sentence marks and line ends.
#include "speech/reading/sentence_split.h"

#include <algorithm>

namespace tarvelo {
namespace {

// The ASCII full stop is not a mark, so "3.5" stays whole.
bool endsSentence(QChar c)
{
    return c == u'。' || c == u'！' || c == u'？' || c == u'!' || c == u'?';
}

bool closes(QChar c)
{
    return c == u'」' || c == u'』' || c == u'）' || c == u')' || c == u'"' || c == u'”';
}

bool isComma(QChar c)
{
    return c == u'、' || c == u'，' || c == u',';
}

} // namespace

bool IsLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Collects characters into `current` and cuts after a mark or in place of a line end.
QStringList SplitSentences(const QString& text)
{
    QStringList out;
    QString current;
    // Dropping blank pieces here lets callers cut freely: CR LF cuts twice, and the second cut
    // adds nothing.
    const auto cut = [&] {
        if (!current.trimmed().isEmpty())
            out.push_back(current.trimmed());
        current.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsLineEnd(c)) {
            cut();
            continue;
        }
        current += c;
        if (!endsSentence(c))
            continue;
        // Takes the whole run of marks and closers, so "え？！」と" is cut after 」 and no piece
        // consists of leftover marks.
        while (i + 1 < text.size() && (endsSentence(text[i + 1]) || closes(text[i + 1])))
            current += text[++i];
        cut();
    }
    // Text after the last mark, or text without one, is a sentence too.
    cut();
    return out;
}

QStringList SplitSpeechPieces(const QString& text)
{
    QStringList pieces = SplitSentences(text);
    if (pieces.isEmpty())
        return pieces;
    // A copy, because pieces.front() is overwritten below.
    const QString first = pieces.front();
    // A comma cuts only with words on both sides of it; marks and blanks are none.
    const auto isWord = [](QChar c) { return c.isLetterOrNumber(); };
    bool words = false; // before the comma
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (!isComma(first[i])) {
            words = words || isWord(first[i]);
            continue;
        }
        // A comma before the first word is passed over, so "、次は、港" is cut after the second comma.
        if (!words)
            continue;
        // A run such as 、、 stays with the first piece, so the rest does not open with a comma.
        qsizetype end = i + 1;
        while (end < first.size() && isComma(first[end]))
            ++end;
        const QString rest = first.mid(end).trimmed();
        // With no words after this comma there are none after a later one either, so the sentence
        // stays whole and the loop can end in both cases.
        if (std::any_of(rest.begin(), rest.end(), isWord)) {
            pieces.front() = first.left(end).trimmed();
            pieces.insert(1, rest);
        }
        break;
    }
    return pieces;
}

// Relies on SplitSpeechPieces leaving the comma at the end of the piece it cuts.
bool EndsAtComma(const QString& piece)
{
    return !piece.isEmpty() && isComma(piece.back());
}

} // namespace tarvelo
