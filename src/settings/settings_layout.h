// settings_layout.h: the settings file's eleven blocks, described once as a table of fields that saving and loading walk.
#pragma once

#include "settings/settings_image.h"

#include <QString>
#include <QStringView>
#include <span>

namespace tarvelo {

enum class FileType { Int16, Int32, String };

// Where the value of a field lives in the image.
enum class FieldHome {
    Option, // an option value, by name
    HiddenFrame,
    ScrollSpeed, // console HScroll1(0)
    ScrollWait,  // console HScroll1(1)
    ConsoleCheck2,
    ConsoleCheck4,
    ConsoleLeft,
    ConsoleTop,
    BoardLeft,
    BoardTop,
    CustColor,   // CustColors(index)
    CellCount,
    CellShift,   // entry index of block 11
    CellZeroMode,
    CellFillZero,
};

struct Field {
    int block; // 1..11
    FileType type;
    FieldHome home;
    QStringView option = {}; // Option fields
    int index = 0;           // CustColor and cell fields
    // Option fields: the option's entry and its name as the image's key, looked up once for
    // every save and load.
    const OptionInfo* info = nullptr;
    QString key;
};

// An option's name, lasting as long as the program, as a key of the image: on the name's own
// characters, so that the image's copies of it are made without counting references.
QString OptionKey(QStringView name);

// Every field of the file in file order.
std::span<const Field> SettingsLayout();

// The number a numeric field holds in the image, and its setter.
qint32 FieldNumber(const SettingsImage& image, const Field& field);
void SetFieldNumber(SettingsImage& image, const Field& field, qint32 value);

// The largest file the layout can describe: every string at its longest.
qsizetype MaxSettingsFileSize();

} // namespace tarvelo
