// jtalk_process.cpp: the parts of an open_jtalk run that synthesis and reading share.
#include "speech/reading/jtalk_process.h"

#include "speech/reading/sentence_split.h"

#include <QFile>

namespace tarvelo {

QStringList JTalkCommandLine(const QString& voiceFile, const QStringList& extra, const QString& textFile)
{
    return QStringList{QStringLiteral("-x"), kJTalkDictionary, QStringLiteral("-m"), voiceFile} + extra
        + QStringList{textFile};
}

void StartJTalk(QProcess& process, const QStringList& arguments)
{
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("open_jtalk"), arguments);
}

bool WriteJTalkText(const QString& path, const QString& text)
{
    QString line = text;
    for (QChar& c : line)
        if (IsLineEnd(c))
            c = u' ';
    QFile file(path);
    const QByteArray bytes = line.toUtf8() + '\n';
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace tarvelo
