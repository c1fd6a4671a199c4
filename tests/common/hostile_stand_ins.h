// hostile_stand_ins.h: what may stand where a file is expected: a pipe, a link to an endless device,
// a folder, a sparse file far beyond any reader's cap; and a folder whose name is not valid UTF-8;
// made in a test's temporary folder.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvelo::test {

enum class Special { Fifo, DevZero, Folder, Sparse };

// Each with what a test's trace calls it and a file name of its own.
inline constexpr struct {
    Special kind;
    const char* name;
    const char* file;
} kSpecials[] = {
    {Special::Fifo, "a pipe", "fifo"},
    {Special::DevZero, "a link to /dev/zero", "zero"},
    {Special::Folder, "a folder", "folder"},
    {Special::Sparse, "a sparse file of 2 GB", "sparse"},
};

// A sparse file costs no disk: only its size says 2 GB.
inline constexpr qint64 kSparseSize = qint64(2) << 30;

// A folder "bad\xff" in dir, a name that is not valid UTF-8, with files written into it by their
// bytes; all removed again at the end, since QTemporaryDir cannot see such names to remove them.
class NonUtf8Folder {
public:
    explicit NonUtf8Folder(const QTemporaryDir& dir) : path_(QFile::encodeName(dir.path()) + "/bad\xff")
    {
        EXPECT_EQ(::mkdir(path_.constData(), 0700), 0);
    }
    ~NonUtf8Folder()
    {
        for (const QByteArray& file : files_)
            ::unlink(file.constData());
        EXPECT_EQ(::rmdir(path_.constData()), 0);
    }
    NonUtf8Folder(const NonUtf8Folder&) = delete;
    NonUtf8Folder& operator=(const NonUtf8Folder&) = delete;

    const QByteArray& path() const { return path_; }

    // The file's name in the folder, as bytes.
    QByteArray put(const char* name, const QByteArray& bytes)
    {
        const QByteArray file = path_ + '/' + name;
        files_.push_back(file);
        FILE* out = std::fopen(file.constData(), "wb");
        EXPECT_TRUE(out);
        if (out) {
            EXPECT_EQ(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out), size_t(bytes.size()));
            std::fclose(out);
        }
        return file;
    }

    // A name in the folder that a tool may write, to be removed at the end.
    QByteArray expect(const char* name)
    {
        files_.push_back(path_ + '/' + name);
        return files_.back();
    }

private:
    QByteArray path_;
    QList<QByteArray> files_;
};

// The special file `name` in dir, made as `kind`; its path.
inline QString MakeSpecial(const QTemporaryDir& dir, const QString& name, Special kind)
{
    const QString path = dir.filePath(name);
    switch (kind) {
    case Special::Fifo: EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
    case Special::DevZero: EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); break;
    case Special::Folder: EXPECT_TRUE(QDir(dir.path()).mkdir(name)); break;
    case Special::Sparse: {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kSparseSize));
        break;
    }
    }
    return path;
}

} // namespace tarvelo::test
