// settings_failure.h: the failure numbers of loading and saving the settings, and the two message texts.
#pragma once

#include <QString>

namespace tarvelo {

// Numbered as the system's runtime numbers its errors.
enum class SettingsFailure {
    Overflow = 6,         // a stored number does not fit where it goes
    DeviceIo = 57,        // the disk failed while reading or writing
    DiskFull = 61,
    ReadPastEnd = 62,     // the file ends before its last field
    CannotWrite = 70,     // no permission, read-only file system
    BadPath = 75,         // the file cannot be opened
    PathNotFound = 76,    // its folder does not exist
    NoSuchElement = 340,  // a stored index names a control that does not exist
    BadValue = 380,       // a control refuses the stored value
};

QString FailureDescription(SettingsFailure failure);

// "エラー Code:" number, "内容:" description and, for loading, the module line.
QString LoadFailureText(SettingsFailure failure);
QString SaveFailureText(SettingsFailure failure);

// The failure that a system error number (errno) of a write stands for.
SettingsFailure SaveFailureFromErrno(int error);

} // namespace tarvelo
