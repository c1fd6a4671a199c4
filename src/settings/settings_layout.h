// settings_layout.h: the settings file's eleven blocks, described once as a table of fields that saving and loading walk.
#pragma once

#include "settings/settings_image.h"

#include <QString>
#include <QStringView>
#include <span>
#include <type_traits>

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

// The number of an option field in the image, and its setter.
qint32 OptionNumber(const SettingsImage& image, const Field& field);
void SetOptionNumber(SettingsImage& image, const Field& field, qint32 value);

namespace layout_detail {

// The image variable behind a numeric field other than an option, for a const or a
// writable image; exactly one of the three pointers is set. Always inline: only then does the
// setter store straight into the variable its case finds.
template <class Image>
Q_ALWAYS_INLINE auto slotOf(Image& image, const Field& field)
{
    using H = FieldHome;
    constexpr bool ro = std::is_const_v<Image>;
    struct Slot {
        std::conditional_t<ro, const qint16, qint16>* narrow = nullptr;
        std::conditional_t<ro, const qint32, qint32>* wide = nullptr;
        std::conditional_t<ro, const Colour, Colour>* colour = nullptr;
    };
    switch (field.home) {
    case H::HiddenFrame: return Slot{&image.console.HiddenFrame};
    case H::ScrollSpeed: return Slot{nullptr, &image.console.HScroll1_0};
    case H::ScrollWait: return Slot{nullptr, &image.console.HScroll1_1};
    case H::ConsoleCheck2: return Slot{&image.console.Check2};
    case H::ConsoleCheck4: return Slot{&image.console.Check4};
    case H::ConsoleLeft: return Slot{nullptr, &image.console.Left};
    case H::ConsoleTop: return Slot{nullptr, &image.console.Top};
    case H::BoardLeft: return Slot{nullptr, &image.board.Left};
    case H::BoardTop: return Slot{nullptr, &image.board.Top};
    case H::CustColor: return Slot{nullptr, nullptr, &image.CustColors[size_t(field.index)]};
    case H::CellCount: return Slot{&image.cellCount};
    case H::CellShift: return Slot{&image.cells[size_t(field.index)].Shift};
    case H::CellZeroMode: return Slot{&image.cells[size_t(field.index)].ZeroMode};
    case H::CellFillZero: return Slot{&image.cells[size_t(field.index)].FillZero};
    case H::Option: break;
    }
    return Slot{};
}

} // namespace layout_detail

// The number a numeric field holds in the image, and its setter: inline, for a load sets some
// three hundred fields, most of them the fare cells' digit settings.
inline qint32 FieldNumber(const SettingsImage& image, const Field& field)
{
    if (field.home == FieldHome::Option)
        return OptionNumber(image, field);
    const auto slot = layout_detail::slotOf(image, field);
    return slot.narrow ? *slot.narrow : slot.wide ? *slot.wide : qint32(*slot.colour);
}

inline void SetFieldNumber(SettingsImage& image, const Field& field, qint32 value)
{
    if (field.home == FieldHome::Option) {
        SetOptionNumber(image, field, value);
        return;
    }
    const auto slot = layout_detail::slotOf(image, field);
    if (slot.narrow)
        *slot.narrow = qint16(value);
    else if (slot.wide)
        *slot.wide = value;
    else
        *slot.colour = Colour(value);
}

// The largest file the layout can describe: every string at its longest.
qsizetype MaxSettingsFileSize();

} // namespace tarvelo
