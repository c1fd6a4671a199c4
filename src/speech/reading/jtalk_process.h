// jtalk_process.h: how open_jtalk is run: its dictionary, its arguments, its text file.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tarvelo {

// The dictionary that Debian's open-jtalk-mecab-naist-jdic installs.
inline const QString kJTalkDictionary = QStringLiteral("/var/lib/mecab/dic/open-jtalk/naist-jdic");

// Options for one run (never through a shell): the dictionary and voice, then `extra`
// (the speech options and outputs), the text file last. open_jtalk reads only the first
// line of its text file.
QStringList JTalkCommandLine(const QString& voiceFile, const QStringList& extra, const QString& textFile);

// Starts open_jtalk with the arguments, its own output and complaints thrown away (what it
// makes goes to the files the arguments name); returns at once.
void StartJTalk(QProcess& process, const QStringList& arguments);

// Writes one line of text for open_jtalk (UTF-8, line ends made blanks); false on failure.
bool WriteJTalkText(const QString& path, const QString& text);

} // namespace tarvelo
