// jtalk_process.cpp: the parts of an open_jtalk run that synthesis and reading share.
#include "speech/reading/jtalk_process.h"

#include "speech/reading/sentence_split.h"

#include <QFile>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace tarvelo {

QStringList JTalkCommandLine(const QString& voiceFile, const QStringList& extra, const QString& textFile)
{
    QStringList line = QStringList{QStringLiteral("-x"), kJTalkDictionary, QStringLiteral("-m"), voiceFile} + extra;
    if (!textFile.isEmpty())
        line << textFile;
    return line;
}

void StartJTalk(QProcess& process, const QStringList& arguments)
{
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // A run waiting for its text would otherwise outlive a program that died without a stop;
    // the program may have died before the child asked.
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] {
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
            _exit(127);
    });
    process.start(QStringLiteral("open_jtalk"), arguments);
}

QByteArray JTalkTextLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line)
        if (IsLineEnd(c))
            c = u' ';
    return line.toUtf8() + '\n';
}

bool WriteJTalkText(const QString& path, const QString& text)
{
    QFile file(path);
    const QByteArray bytes = JTalkTextLine(text);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace tarvelo
