// file_path.cpp: file names kept as their bytes, shown as text, and split into folder and name.
#include "common/file_path.h"

#include <QFile>

namespace tarvelo {

// Keeps a name as raw bytes and decodes it only to show or compare it, so undecodable bytes
// survive. Text enters through encodeName, while folder and child cut or extend the bytes
// directly.
FilePath::FilePath(const QString& path) : bytes_(QFile::encodeName(path)) {}

FilePath FilePath::fromNative(QByteArray bytes)
{
    FilePath path;
    path.bytes_ = std::move(bytes);
    return path;
}

FilePath FilePath::fromArgument(const QString& argument, int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (QFile::decodeName(argv[i]) == argument)
            return fromNative(argv[i]);
    }
    return FilePath(argument);
}

QString FilePath::shown() const
{
    return QFile::decodeName(bytes_);
}

bool FilePath::isText() const
{
    // Bytes replaced in decoding do not encode back to themselves, so the round trip differs.
    return QFile::encodeName(shown()) == bytes_;
}

FilePath FilePath::folder() const
{
    const qsizetype slash = bytes_.lastIndexOf('/');
    if (slash < 0)
        return fromNative(".");
    // "/a" gives "/", not an empty name; "a/b" gives "a".
    return fromNative(slash == 0 ? QByteArray("/") : bytes_.left(slash));
}

FilePath FilePath::child(const QString& name) const
{
    QByteArray bytes = bytes_;
    if (!bytes.isEmpty() && !bytes.endsWith('/'))
        bytes += '/';
    return fromNative(bytes + QFile::encodeName(name));
}

} // namespace tarvelo
