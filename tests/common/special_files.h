// special_files.h: what may stand where a file is expected: a pipe, a link to an endless device,
// a folder, a sparse file far beyond any reader's cap; made in a test's temporary folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
