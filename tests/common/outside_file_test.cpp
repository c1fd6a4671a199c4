// outside_file_test.cpp: the opening rule of outside files: what is refused and why, reads within
// the cap, a descriptor handed on as it was opened, and names that are not valid UTF-8.
#include "common/bounded_child.h"
#include "common/outside_file.h"
#include "common/hostile_stand_ins.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tarvelo {
namespace {

using test::ExpectBounded;
using test::kSpecials;
using test::MakeSpecial;
using test::Special;

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return file.fileName();
}

// None of them is ever opened for reading: a pipe would hold the open, the device would never end.
TEST(OutsideFile, RefusesWhatIsNoRegularFile)
{
    ExpectBounded([] {
        QTemporaryDir dir;
        for (const auto& special : kSpecials) {
            SCOPED_TRACE(special.name);
            OutsideFile file(MakeSpecial(dir, QString::fromLatin1(special.file), special.kind));
            if (special.kind == Special::Sparse) {
                // Regular, and refused by its size before a byte is read.
                ASSERT_TRUE(file.isOpen());
                EXPECT_EQ(file.size(), test::kSparseSize);
                EXPECT_FALSE(file.readAll(1 << 20));
                EXPECT_EQ(file.fault(), OutsideFileFault::TooLarge);
                EXPECT_EQ(file.errorString(), qt_error_string(EFBIG));
                continue;
            }
            EXPECT_FALSE(file.isOpen());
            EXPECT_EQ(file.fault(), OutsideFileFault::NotRegular);
            EXPECT_FALSE(file.readAll(1 << 20));
            EXPECT_FALSE(file.readHead(16));
            EXPECT_EQ(file.systemError(), 0);
            if (special.kind == Special::Folder)
                EXPECT_EQ(file.errorString(), qt_error_string(EISDIR));
            else
                EXPECT_TRUE(file.errorString().startsWith(QStringLiteral("Not a regular file")));
        }
    });
}

TEST(OutsideFile, OpenFailuresKeepTheSystemsReason)
{
    QTemporaryDir dir;
    const QString plain = writeFile(dir, QStringLiteral("plain"), "x");
    const struct {
        QString path;
        int error;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing")), ENOENT},
        {dir.filePath(QStringLiteral("no-folder/file")), ENOENT},
        {plain + QStringLiteral("/file"), ENOTDIR},
        {QString(), ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const OutsideFile file(c.path);
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(file.fault(), OutsideFileFault::OpenFailed);
        EXPECT_EQ(file.systemError(), c.error);
        EXPECT_EQ(file.errorString(), qt_error_string(c.error));
    }
}

// The cap is a number of bytes: a file of exactly that many is read, one more is refused.
TEST(OutsideFile, ReadsWholeFilesUpToTheCap)
{
    QTemporaryDir dir;
    const QByteArray bytes = QByteArray(1000, 'a') + "end";
    const QString path = writeFile(dir, QStringLiteral("text"), bytes);
    const qint64 size = bytes.size();

    EXPECT_EQ(OutsideFile(path).readAll(size), bytes);
    OutsideFile over(path);
    EXPECT_FALSE(over.readAll(size - 1));
    EXPECT_EQ(over.fault(), OutsideFileFault::TooLarge);
    EXPECT_EQ(OutsideFile(writeFile(dir, QStringLiteral("empty"), {})).readAll(0), QByteArray());

    // A file that grows past the cap after it was opened is refused by what the reading finds.
    OutsideFile growing(path);
    QFile more(path);
    ASSERT_TRUE(more.open(QIODevice::Append));
    more.write(QByteArray(100, 'b'));
    more.close();
    EXPECT_FALSE(growing.readAll(size + 50));
    EXPECT_EQ(growing.fault(), OutsideFileFault::TooLarge);
    EXPECT_EQ(OutsideFile(path).readAll(size + 100)->size(), size + 100);
}

// Files whose size tells nothing, as in /proc, are read to their end all the same.
TEST(OutsideFile, ReadsFilesThatDoNotTellTheirSize)
{
    OutsideFile status(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status.isOpen());
    EXPECT_EQ(status.size(), 0);
    const std::optional<QByteArray> bytes = status.readAll(1 << 20);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->contains("VmSize:"));
    EXPECT_TRUE(bytes->endsWith('\n'));
}

// The head of a huge file costs only the head, and whatever was read the descriptor is handed
// on at the file's start, in blocking mode, for a library to read it itself.
TEST(OutsideFile, ReadsAHeadAndHandsTheDescriptorOnAtTheStart)
{
    ExpectBounded(
        [] {
            QTemporaryDir dir;
            OutsideFile huge(MakeSpecial(dir, QStringLiteral("huge"), Special::Sparse));
            const std::optional<QByteArray> head = huge.readHead(12);
            ASSERT_TRUE(head);
            EXPECT_EQ(*head, QByteArray(12, '\0'));
            EXPECT_EQ(huge.readHead(qint64(64) << 20)->size(), qint64(64) << 20);
            EXPECT_EQ(::lseek(huge.descriptor(), 0, SEEK_CUR), 0);
            EXPECT_EQ(::fcntl(huge.descriptor(), F_GETFL) & O_NONBLOCK, 0);
            EXPECT_NE(::fcntl(huge.descriptor(), F_GETFD) & FD_CLOEXEC, 0);
        },
        qint64(256) << 20);
}

TEST(OutsideFile, MovingHandsTheDescriptorOver)
{
    QTemporaryDir dir;
    OutsideFile first(writeFile(dir, QStringLiteral("a"), "abc"));
    const int fd = first.descriptor();
    OutsideFile second(std::move(first));
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(second.descriptor(), fd);
    EXPECT_EQ(second.readAll(10), QByteArray("abc"));
    second = OutsideFile(dir.filePath(QStringLiteral("missing")));
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1); // closed when it was replaced
}

// A name typed with bytes that are no UTF-8 opens by those bytes, and is shown with them replaced.
TEST(FilePath, NamesThatAreNotUtf8OpenByTheirBytes)
{
    QTemporaryDir dir;
    test::NonUtf8Folder folder(dir);
    const FilePath file = FilePath::fromNative(folder.put("n\xe9.txt", "bytes"));

    EXPECT_EQ(OutsideFile(file).readAll(100), QByteArray("bytes"));
    EXPECT_FALSE(OutsideFile(file.shown()).isOpen()); // the text form names another file
    EXPECT_FALSE(file.isText());
    EXPECT_TRUE(file.shown().endsWith(QStringLiteral("/bad\uFFFD/n\uFFFD.txt")));
    EXPECT_EQ(file.folder().native(), folder.path());
    EXPECT_EQ(file.folder().child(QStringLiteral("n\u00e9.txt")).native(), folder.path() + "/n\xc3\xa9.txt");
    EXPECT_TRUE(FilePath(QStringLiteral("駅/n\u00e9.txt")).isText());
}

TEST(FilePath, FolderAndChild)
{
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {{"a/b/c.csv", "a/b"}, {"c.csv", "."}, {"/c.csv", "/"}, {"a/", "a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FilePath::fromNative(c.path).folder().native(), QByteArray(c.folder));
    }
    EXPECT_EQ(FilePath(QStringLiteral("dir/")).child(QStringLiteral("x")).native(), QByteArray("dir/x"));
    EXPECT_EQ(FilePath(QStringLiteral("dir")).child(QStringLiteral("x")).native(), QByteArray("dir/x"));
    EXPECT_EQ(FilePath().child(QStringLiteral("x")).native(), QByteArray("x"));
}

// The argument that reads as the parsed text, with the bytes it was typed in.
TEST(FilePath, FromArgumentFindsTheTypedBytes)
{
    char tool[] = "tool";
    char option[] = "--file";
    char typed[] = "bad\xffname.csv";
    char* argv[] = {tool, option, typed, nullptr};
    const QString parsed = QFile::decodeName(typed);
    EXPECT_EQ(FilePath::fromArgument(parsed, 3, argv).native(), QByteArray(typed));
    EXPECT_EQ(FilePath::fromArgument(QStringLiteral("other"), 3, argv).native(), QByteArray("other"));
}

TEST(OutsideFile, AbsentOrPlainFile)
{
    ExpectBounded([] {
        QTemporaryDir dir;
        const QString small = writeFile(dir, QStringLiteral("small.ini"), "[a]\nb=1\n");
        EXPECT_TRUE(IsAbsentOrPlainFile(small, 100));
        EXPECT_FALSE(IsAbsentOrPlainFile(small, 4));
        EXPECT_TRUE(IsAbsentOrPlainFile(dir.filePath(QStringLiteral("missing.ini")), 100));
        EXPECT_TRUE(IsAbsentOrPlainFile(dir.filePath(QStringLiteral("no-folder/missing.ini")), 100));
        for (const auto& special : kSpecials) {
            SCOPED_TRACE(special.name);
            EXPECT_FALSE(IsAbsentOrPlainFile(MakeSpecial(dir, QString::fromLatin1(special.file), special.kind), 1 << 20));
        }
    });
}

} // namespace
} // namespace tarvelo
