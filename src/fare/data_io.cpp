// data_io.cpp: loading a fare data file into the fare table, with the messages that explain a refusal.
#include "fare/data_io.h"

#include "common/message.h"
#include "common/outside_file.h"
#include "fare/fare_file.h"

#include <QFileInfo>
#include <cerrno>

namespace tarvelo {
namespace {

const QString kMissingRoute = QStringLiteral("指定した系統のデータがありません...");
const QString kZeroCount = QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
const QString kSectionBeyondCount
    = QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");
const QString kIndexOutOfRange = QStringLiteral("インデックスが有効範囲にありません。");

QString truncatedText(int record)
{
    return QStringLiteral("運賃データが途中で切れています...\r\n  %1件目のデータが不完全です.").arg(record);
}

// A missing file in an existing folder is "no data for this route"; anything else,
// a missing folder included, is told in the platform's own words.
QString openFailureText(const QString& path, const OutsideFile& file)
{
    const QFileInfo info(path);
    if (file.systemError() == ENOENT && QFileInfo(info.absolutePath()).isDir())
        return kMissingRoute;
    return file.errorString();
}

QString faultText(const ParsedFareFile& parsed)
{
    switch (parsed.fault) {
    case FareFileFault::ZeroCount: return kZeroCount;
    case FareFileFault::SectionBeyondCount: return kSectionBeyondCount;
    case FareFileFault::CountOutOfRange: return kIndexOutOfRange;
    case FareFileFault::Truncated: return truncatedText(parsed.truncatedRecord);
    case FareFileFault::None: break;
    }
    return QString();
}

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
        return fail(openFailureText(path, file));
    // Nothing past the longest possible route matters, however large the file.
    std::optional<QByteArray> bytes = file.readHead(kMaxFareFileSize);
    if (!bytes)
        return fail(file.errorString());

    const ParsedFareFile parsed = ParseFareFile(*bytes, sectionNo);
    if (parsed.fault != FareFileFault::None)
        return fail(faultText(parsed));

    table_.SetFareRows(*std::move(bytes), parsed.records);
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
