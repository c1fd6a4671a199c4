// settings_image.h: the settings image, one variable for every field of the settings file.
#pragma once

#include "common/colour.h"
#include "options/option_table.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <array>

namespace tarvelo {

inline constexpr int kFareCellCount = 84;

// The three digit settings a fare cell keeps between runs.
struct DegitCellInfo {
    qint16 Shift = 0;
    qint16 ZeroMode = 0;
    qint16 FillZero = 0;
    bool operator==(const DegitCellInfo&) const = default;
};

// The console's state as the file keeps it; edges in 1/1440 inch.
struct ConsoleInfo {
    qint16 HiddenFrame = 0;
    qint32 HScroll1_0 = 1; // scroll speed
    qint32 HScroll1_1 = 0; // scroll interval
    qint16 Check2 = 0;     // late-night fare
    qint16 Check4 = 0;     // ticket preview panel open
    qint32 Left = 0;
    qint32 Top = 0;
    bool operator==(const ConsoleInfo&) const = default;
};

// The board window's edges in 1/1440 inch.
struct BoardInfo {
    qint32 Left = 0;
    qint32 Top = 0;
    bool operator==(const BoardInfo&) const = default;
};

struct SettingsImage {
    QHash<QString, qint32> optionNumbers; // blocks 1 to 6: states, list indexes and colours by option name
    QHash<QString, QString> optionTexts;  // blocks 1 to 6: texts by option name
    ConsoleInfo console;                  // block 7
    BoardInfo board;                      // block 8
    std::array<Colour, kCustColorCount> CustColors{}; // block 9
    qint16 cellCount = kFareCellCount;    // block 10, written as 84 and not used when read
    std::array<DegitCellInfo, kFareCellCount> cells{}; // block 11, fare cells 1..84
    bool operator==(const SettingsImage&) const = default;
};

} // namespace tarvelo
