// reading_file.h: the route author's reading dictionary, readings.csv in the announcement folder.
#pragma once

#include "common/file_path.h"
#include "speech/reading/reading_dictionary.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace tarvelo {

inline const QString kReadingFileName = QStringLiteral("readings.csv");
// Far more than any author writes: a dictionary of 100,000 entries takes about 3.5 MB.
constexpr qint64 kMaxReadingFileSize = 8 << 20;

struct ReadingFileProblem {
    int line; // 1-based
    QString message;
};

struct ReadingFile {
    ReadingDictionary dictionary;          // the good lines
    std::vector<ReadingFileProblem> problems; // lines left out, and why
};

// Reads the file's bytes: UTF-8 (a leading byte-order mark allowed) or, when they are not
// valid UTF-8, CP932; lines ended by CR LF, LF or CR. Each line is "表記,よみ": the written
// form and its reading in hiragana or katakana. Blank lines and lines starting with "#" are
// skipped, and so is a first line "表記,よみ" naming the columns. Bad lines are left out and
// listed; the rest of the file still counts.
ReadingFile ReadReadingFile(std::string_view bytes);

// folder + "readings.csv" read from disk; nullopt when there is no such file, it cannot be read,
// is no regular file or is larger than kMaxReadingFileSize.
std::optional<ReadingFile> LoadReadingFile(const FilePath& folder);

} // namespace tarvelo
