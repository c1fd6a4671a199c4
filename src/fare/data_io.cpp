// data_io.cpp: loading a fare data file into the fare table, with the messages that explain a refusal.
#include "fare/data_io.h"

#include "common/message.h"
#include "common/outside_file.h"
#include "fare/fare_file.h"
#include "fare/fare_file_refusal.h"

namespace tarvelo {
namespace {

bool fail(const QString& text)
{
    ShowMessage(text);
    return false;
}

} // namespace

bool DataIo::LoadFareFile(const QString& path, int sectionNo)
{
    OutsideFile file(path);
    if (!file.isOpen())
        return fail(FareOpenFailureText(path, file));
    // Nothing past the longest possible route matters, however large the file.
    std::optional<QByteArray> bytes = file.readHead(kMaxFareFileSize);
    if (!bytes)
        return fail(file.errorString());

    const ParsedFareFile parsed = table_.LoadFareRows(*std::move(bytes), sectionNo);
    if (parsed.fault != FareFileFault::None)
        return fail(FareFaultText(parsed));

    RowCount = std::int16_t(parsed.recordCount);
    StopIndex = std::int16_t(sectionNo - 1);
    return true;
}

DataIo& dataIo()
{
    static DataIo instance;
    return instance;
}

} // namespace tarvelo
