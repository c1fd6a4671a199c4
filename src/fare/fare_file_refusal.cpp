// fare_file_refusal.cpp: the board's texts for a fare data file it cannot open or will not take.
#include "fare/fare_file_refusal.h"

#include "common/outside_file.h"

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

} // namespace

// A missing file in an existing folder is "no data for this route"; anything else,
// a missing folder included, is told in the platform's own words.
QString FareOpenFailureText(const QString& path, const OutsideFile& file)
{
    const QFileInfo info(path);
    if (file.systemError() == ENOENT && QFileInfo(info.absolutePath()).isDir())
        return kMissingRoute;
    return file.errorString();
}

QString FareFaultText(const ParsedFareFile& parsed)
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

} // namespace tarvelo
