// settings_failure.cpp: descriptions of the settings failures and the texts of the load and save messages.
#include "settings/settings_failure.h"

#include <cerrno>

namespace tarvelo {

QString FailureDescription(SettingsFailure failure)
{
    switch (failure) {
    case SettingsFailure::Overflow: return QStringLiteral("オーバーフローしました。");
    case SettingsFailure::DeviceIo: return QStringLiteral("デバイス I/O エラーです。");
    case SettingsFailure::DiskFull: return QStringLiteral("ディスクの空き容量が不足しています。");
    case SettingsFailure::ReadPastEnd: return QStringLiteral("ファイルにこれ以上データがありません。");
    case SettingsFailure::CannotWrite: return QStringLiteral("書き込みできません。");
    case SettingsFailure::BadPath: return QStringLiteral("パス名が無効です。");
    case SettingsFailure::PathNotFound: return QStringLiteral("パスが見つかりません。");
    case SettingsFailure::NoSuchElement: return QStringLiteral("コントロール配列の要素が存在しません。");
    case SettingsFailure::BadValue: return QStringLiteral("プロパティの値が不正です。");
    }
    // Reached only by a number that is none of the enumerators; the message then has an empty
    // description.
    return QString();
}

QString SaveFailureText(SettingsFailure failure)
{
    // The enumerator's value is printed, so renumbering the enum changes what users see: DiskFull
    // gives "エラー Code:61" and its description on the next line.
    return QStringLiteral("エラー Code:") + QString::number(int(failure)) + QStringLiteral("\r\n内容:")
         + FailureDescription(failure);
}

QString LoadFailureText(SettingsFailure failure)
{
    // Built on the save text, so a change to that one shows up in both messages.
    return SaveFailureText(failure) + QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()");
}

SettingsFailure SaveFailureFromErrno(int error)
{
    // Several causes share one message. An errno of 0 also ends in the default: writeWhole clears
    // errno before each step, so 0 means the step failed without a system error being recorded.
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return SettingsFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return SettingsFailure::CannotWrite;
    case ENOENT:
    case ENOTDIR:
        return SettingsFailure::PathNotFound;
    case EIO:
        return SettingsFailure::DeviceIo;
    default:
        return SettingsFailure::BadPath;
    }
}

} // namespace tarvelo
