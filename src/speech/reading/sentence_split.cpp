// sentence_split.cpp: one pass over the text, cutting at sentence marks and line ends.
#include "speech/reading/sentence_split.h"

namespace tarvelo {
namespace {

bool endsSentence(QChar c)
{
    return c == u'。' || c == u'！' || c == u'？' || c == u'!' || c == u'?';
}

bool closes(QChar c)
{
    return c == u'」' || c == u'』' || c == u'）' || c == u')' || c == u'"' || c == u'”';
}

} // namespace

bool IsLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QStringList SplitSentences(const QString& text)
{
    QStringList out;
    QString current;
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
        while (i + 1 < text.size() && (endsSentence(text[i + 1]) || closes(text[i + 1])))
            current += text[++i];
        cut();
    }
    cut();
    return out;
}

} // namespace tarvelo
