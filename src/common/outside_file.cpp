// outside_file.cpp: opening without blocking, refusing what is not a regular file, bounded reads.
#include "common/outside_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tarvelo {
namespace {

// The first read of a file whose size said nothing (0, as in /proc) is this large; then it doubles.
constexpr qint64 kFirstChunk = 64 * 1024;

bool statOf(const QByteArray& name, struct stat& st)
{
    // An empty name or one cut by a NUL names nothing.
    if (name.isEmpty() || name.contains('\0')) {
        errno = ENOENT;
        return false;
    }
    return ::stat(name.constData(), &st) == 0;
}

} // namespace

OutsideFile::OutsideFile(const FilePath& path)
{
    const QByteArray& name = path.native();
    struct stat st {};
    // Looked at before it is opened: opening a device can wait, or rewind a tape.
    if (!statOf(name, st)) {
        fail(OutsideFileFault::OpenFailed, errno);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        refuseKind(st);
        return;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fail(OutsideFileFault::OpenFailed, errno);
        return;
    }
    // The name may have been given to something else since it was looked at.
    const bool known = ::fstat(fd, &st) == 0;
    const int error = errno;
    if (!known || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (known)
            refuseKind(st);
        else
            fail(OutsideFileFault::OpenFailed, error);
        return;
    }
    // Reads of a regular file never wait for data; whoever the descriptor is handed to gets it
    // in the usual mode.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    descriptor_ = fd;
    size_ = st.st_size;
}

OutsideFile::~OutsideFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

OutsideFile::OutsideFile(OutsideFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_), fault_(other.fault_),
      systemError_(other.systemError_), folder_(other.folder_)
{
}

OutsideFile& OutsideFile::operator=(OutsideFile&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        size_ = other.size_;
        fault_ = other.fault_;
        systemError_ = other.systemError_;
        folder_ = other.folder_;
    }
    return *this;
}

void OutsideFile::fail(OutsideFileFault fault, int systemError)
{
    fault_ = fault;
    systemError_ = systemError;
}

void OutsideFile::refuseKind(const struct stat& st)
{
    folder_ = S_ISDIR(st.st_mode);
    fail(OutsideFileFault::NotRegular);
}

QString OutsideFile::errorString() const
{
    switch (fault_) {
    case OutsideFileFault::None: return QString();
    case OutsideFileFault::OpenFailed:
    case OutsideFileFault::ReadFailed: return qt_error_string(systemError_);
    case OutsideFileFault::NotRegular:
        return folder_ ? qt_error_string(EISDIR) : QStringLiteral("Not a regular file (a pipe, a device or a socket)");
    case OutsideFileFault::TooLarge: return qt_error_string(EFBIG);
    }
    return QString();
}

std::optional<QByteArray> OutsideFile::readAll(qint64 maxBytes)
{
    if (isOpen() && size_ > maxBytes) {
        fail(OutsideFileFault::TooLarge);
        return std::nullopt;
    }
    // One byte more than the cap tells a file that has grown past it.
    std::optional<QByteArray> bytes = read(std::min(maxBytes, std::numeric_limits<qint64>::max() - 1) + 1);
    if (bytes && bytes->size() > maxBytes) {
        fail(OutsideFileFault::TooLarge);
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> OutsideFile::readHead(qint64 bytes)
{
    return read(bytes);
}

std::optional<QByteArray> OutsideFile::read(qint64 wanted)
{
    if (!isOpen())
        return std::nullopt;
    wanted = std::min<qint64>(wanted, std::numeric_limits<qsizetype>::max());
    // Room for the size the file had and one byte more, so that the read telling its end needs
    // no more memory; a file that has grown gets more as it goes.
    QByteArray bytes(qsizetype(std::min(wanted, (size_ > 0 ? size_ : kFirstChunk) + 1)), Qt::Uninitialized);
    qint64 done = 0;
    while (done < wanted) {
        if (done == bytes.size())
            bytes.resize(qsizetype(std::min(wanted, std::max(2 * done, kFirstChunk))));
        const ssize_t got = ::pread(descriptor_, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            fail(OutsideFileFault::ReadFailed, errno);
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}

bool IsAbsentOrPlainFile(const FilePath& path, qint64 maxBytes)
{
    struct stat st {};
    if (!statOf(path.native(), st))
        return errno == ENOENT;
    return S_ISREG(st.st_mode) && st.st_size <= maxBytes;
}

} // namespace tarvelo
