// jtalk_trace.cpp: reads the analysis lines (written form, 12 fields of features) mora by mora.
#include "speech/reading/jtalk_trace.h"

#include <QStringList>

namespace tarvelo {
namespace {

constexpr int kFeatures = 12; // after the written form: part of speech (4), conjugation (2), base, reading, pronunciation, accent, chain (2)
constexpr int kPartOfSpeech = 0, kReading = 7, kPronunciation = 8;

bool isSmallKana(QChar c)
{
    return QStringView(u"ァィゥェォャュョヮ").contains(c);
}

// A katakana word cut into morae: small kana join the one before.
QStringList morae(const QString& word)
{
    QStringList out;
    for (QChar c : word) {
        if (isSmallKana(c) && !out.isEmpty())
            out.back() += c;
        else
            out.push_back(QString(c));
    }
    return out;
}

QString wordReading(const QString& surface, QStringList features)
{
    if (features[kPartOfSpeech] == QStringLiteral("記号"))
        return surface;
    QString pron = features[kPronunciation];
    pron.remove(u'’');
    const QString& read = features[kReading];
    if (pron.isEmpty() || pron == u'*')
        return read.isEmpty() || read == u'*' ? surface : read;
    const QStringList spoken = morae(pron);
    const QStringList spelled = morae(read);
    if (spoken.size() != spelled.size())
        return pron;
    QString out;
    for (qsizetype i = 0; i < spoken.size(); ++i)
        out += spoken[i] == u'ー' ? spelled[i] : spoken[i];
    return out;
}

} // namespace

std::optional<QString> JTalkTraceReading(std::string_view trace)
{
    const QStringList lines = QString::fromUtf8(trace.data(), qsizetype(trace.size())).split(u'\n');
    const qsizetype start = lines.indexOf(QStringLiteral("[Text analysis result]"));
    if (start < 0)
        return std::nullopt;
    QString reading;
    for (qsizetype i = start + 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'['))
            break;
        QStringList fields = line.split(u',');
        if (fields.size() <= kFeatures)
            continue;
        // The written form may itself hold a comma; the features never do.
        const QStringList features = fields.mid(fields.size() - kFeatures);
        fields.resize(fields.size() - kFeatures);
        reading += wordReading(fields.join(u','), features);
    }
    return reading;
}

} // namespace tarvelo
