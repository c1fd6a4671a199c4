// outside_file.h: OutsideFile, the one way every file the program and its tools are given is opened:
// a regular file only, opened without blocking, read within a size cap.
#pragma once

#include "common/file_path.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct stat;

namespace tarvelo {

// Why a file given from outside was not read.
enum class OutsideFileFault {
    None,
    OpenFailed, // missing, no permission …: systemError() tells
    NotRegular, // a folder, a pipe, a device or a socket: it could block the reading or never end
    TooLarge,   // more bytes than the reader takes
    ReadFailed, // the disk failed while reading: systemError() tells
};

// A regular file opened for reading. A pipe or a device is refused before it is opened, so that
// neither the opening nor a reading can wait for good, and the descriptor is checked again once
// open, in case the name was given to something else meanwhile. Reads start at the file's
// beginning whatever was read before, and the descriptor stays at its beginning for whoever it is
// handed to.
class OutsideFile {
public:
    explicit OutsideFile(const FilePath& path);
    ~OutsideFile();
    OutsideFile(OutsideFile&& other) noexcept;
    OutsideFile& operator=(OutsideFile&& other) noexcept;
    OutsideFile(const OutsideFile&) = delete;
    OutsideFile& operator=(const OutsideFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    OutsideFileFault fault() const { return fault_; }
    // The errno behind OpenFailed and ReadFailed; 0 for the others.
    int systemError() const { return systemError_; }
    // What went wrong, in the platform's words where it has some.
    QString errorString() const;
    // As the file was when it was opened.
    qint64 size() const { return size_; }
    // Stays owned by this file; valid while it is open.
    int descriptor() const { return descriptor_; }

    // The whole file when it holds at most maxBytes. A larger one is refused (TooLarge) without
    // reading anything when its size already tells, and as soon as a read passes maxBytes when it
    // has grown since; memory never goes much beyond the bytes read.
    std::optional<QByteArray> readAll(qint64 maxBytes);
    // The file's first bytes, at most `bytes` of them: for readers that need no more of a file
    // whatever its size.
    std::optional<QByteArray> readHead(qint64 bytes);

private:
    std::optional<QByteArray> read(qint64 wanted);
    void fail(OutsideFileFault fault, int systemError = 0);
    void refuseKind(const struct stat& st);

    int descriptor_ = -1;
    qint64 size_ = 0;
    OutsideFileFault fault_ = OutsideFileFault::None;
    int systemError_ = 0;
    bool folder_ = false; // NotRegular because it is a folder
};

// True when nothing is at path, or a regular file of at most maxBytes: what may be handed to a
// reader that opens files itself (QSettings) without blocking it or flooding it.
bool IsAbsentOrPlainFile(const FilePath& path, qint64 maxBytes);

// The program's own INI files (the voice, the display scale) hold a few lines.
constexpr qint64 kMaxIniFileSize = 1 << 20;

} // namespace tarvelo
