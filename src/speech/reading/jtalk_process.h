// jtalk_process.h: how open_jtalk is run: its dictionary, its arguments, its text file.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tarvelo {

// The dictionary that Debian's open-jtalk-mecab-naist-jdic installs.
inline const QString kJTalkDictionary = QStringLiteral("/var/lib/mecab/dic/open-jtalk/naist-jdic");

// Options for one run (never through a shell): the dictionary and voice, then `extra`
// (the speech options and outputs), the text file last; with no text file the run reads its
// text from standard input, once its dictionary and voice are loaded. open_jtalk reads only
// the first line of its text.
QStringList JTalkCommandLine(const QString& voiceFile, const QStringList& extra, const QString& textFile);

// Starts open_jtalk with the arguments, its own output and complaints thrown away (what it
// makes goes to the files the arguments name); returns at once. The process is killed when
// the program ends, however it ends.
void StartJTalk(QProcess& process, const QStringList& arguments);

// One line of text for open_jtalk: UTF-8, line ends made blanks, a line end last.
QByteArray JTalkTextLine(const QString& text);

// Writes JTalkTextLine(text) to the file; false on failure.
bool WriteJTalkText(const QString& path, const QString& text);

} // namespace tarvelo
