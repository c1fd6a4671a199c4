// file_path.h: FilePath, a file's name as the operating system knows it, bytes and all.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvelo {

// Names the program makes or keeps in its settings are text. A name typed on a command line may
// hold bytes that are no UTF-8, which a QString cannot keep: such a name travels as its bytes,
// and is shown with those bytes replaced.
class FilePath {
public:
    FilePath() = default;
    // Every name the program keeps is text, so text converts without ceremony.
    FilePath(const QString& path); // NOLINT(google-explicit-constructor)

    static FilePath fromNative(QByteArray bytes);
    // The command-line argument that reads as `argument` (as QCoreApplication::arguments() or a
    // parser of them gives it), with the bytes it was typed in; argv as main received it.
    static FilePath fromArgument(const QString& argument, int argc, char** argv);

    const QByteArray& native() const { return bytes_; }
    QString shown() const;
    // False when the name holds bytes that are no UTF-8: it cannot be handed to anything that
    // takes names as text (Qt's files, other programs' command lines).
    bool isText() const;

    // The folder the name is in ("." for a bare name), and a name inside this folder.
    FilePath folder() const;
    FilePath child(const QString& name) const;

private:
    QByteArray bytes_;
};

} // namespace tarvelo
