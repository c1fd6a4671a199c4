// fare_file_refusal.h: the messages with which the board refuses a fare data file, for every reader that meets the file as the board does.
#pragma once

#include "fare/fare_file.h"

#include <QString>

namespace tarvelo {

class OutsideFile;

// Why the file at path could not be opened or read: "指定した系統のデータがありません..." for a
// missing file in an existing folder, the platform's own words for anything else.
QString FareOpenFailureText(const QString& path, const OutsideFile& file);

// The message for a file that ParseFareFile refused; empty when it was not refused.
QString FareFaultText(const ParsedFareFile& parsed);

} // namespace tarvelo
