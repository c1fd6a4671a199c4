// fuzz_announcement_file.cpp: any file read as an announcement file is refused past the cap, and
// otherwise read whole and gives a table as long as its lines.
#include "tape/file.h"
#include "tape/table.h"

#include "common/fuzz_input_file.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = tarvelo::test::WriteFuzzInput(QStringLiteral("1tp.csv"), data, size) + "/1tp.csv";
    const std::optional<QByteArray> bytes = tarvelo::ReadTapeBytes(path);
    if (bytes.has_value() != (qint64(size) <= tarvelo::kMaxTapeFileSize))
        std::abort();
    if (!bytes)
        return 0;
    if (size_t(bytes->size()) != size || (size && std::memcmp(bytes->constData(), data, size) != 0))
        std::abort();
    const tarvelo::TapeRead read = tarvelo::ReadTapeFile({bytes->constData(), size_t(bytes->size())});
    if (int(read.entries.size()) != read.lineCount || read.failedRecord < 0 || read.failedRecord > read.lineCount)
        std::abort();
    return 0;
}
