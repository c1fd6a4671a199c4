// settings_layout.cpp: the field table of the settings file and the image variable behind each field.
#include "settings/settings_layout.h"

#include <limits>
#include <vector>

namespace tarvelo {

namespace {

using T = FileType;
using H = FieldHome;

// The name must be a literal or last as long: both the view and the key point at its characters
// without copying them.
Field option(int block, FileType type, QStringView name)
{
    return Field{block, type, H::Option, name, 0, FindOption(name), OptionKey(name)};
}

// A field of an image variable other than an option.
Field variable(int block, FileType type, FieldHome home, int index = 0)
{
    // No name, entry or key: home alone picks the variable in slotOf, and index matters only for
    // the custom colours and the fare cells.
    return Field{block, type, home, {}, index, nullptr, QString()};
}

std::vector<Field> buildLayout()
{
    // This order is the file format. The file holds no names or tags, so moving, adding, dropping
    // or retyping an entry makes existing files read wrongly from that point on. The numbers in
    // brackets deliberately do not run in sequence everywhere, as with Option3 and txtSelectSound,
    // and must not be sorted. Names are also keys: LoadIni looks up Command8 and Command9 by the
    // same spelling and would get 0 for a renamed one.
    std::vector<Field> f{
        option(1, T::String, u"Text2(0)"),
        option(1, T::String, u"Text2(1)"),

        option(2, T::Int16, u"Check1"),
        option(2, T::Int32, u"Command5(0)"),
        option(2, T::Int32, u"Command5(1)"),
        option(2, T::Int32, u"Command5(2)"),
        option(2, T::Int16, u"Combo2"),
        option(2, T::Int16, u"Check2"),
        option(2, T::Int16, u"Option3(0)"),
        option(2, T::Int16, u"Option3(1)"),
        option(2, T::Int16, u"Option3(7)"),
        option(2, T::Int16, u"Option3(6)"),
        option(2, T::Int16, u"Option3(3)"),
        option(2, T::Int16, u"Option3(2)"),
        option(2, T::Int16, u"Option3(4)"),
        option(2, T::Int16, u"Option3(5)"),
        option(2, T::String, u"txtSelectPanel(0)"),
        option(2, T::String, u"txtSelectPanel(1)"),
        option(2, T::String, u"txtSelectPanel(2)"),

        option(3, T::Int32, u"Command8(0)"),
        option(3, T::Int32, u"Command8(1)"),
        option(3, T::Int32, u"Command8(2)"),
        option(3, T::Int16, u"Check3(0)"),
        option(3, T::Int16, u"Combo4(0)"),
        option(3, T::Int16, u"Check3(4)"),
        option(3, T::Int16, u"Check3(1)"),
        option(3, T::Int16, u"Combo4(1)"),
        option(3, T::Int16, u"Check3(2)"),
        option(3, T::Int16, u"Combo4(2)"),
        option(3, T::Int16, u"Check3(3)"),
        option(3, T::Int16, u"Combo4(4)"),
        option(3, T::Int16, u"Combo4(3)"),

        option(4, T::Int32, u"Command9(0)"),
        option(4, T::Int32, u"Command9(1)"),
        option(4, T::Int16, u"Combo3"),
        option(4, T::Int16, u"Check4"),

        option(5, T::String, u"txtSelectSound(0)"),
        option(5, T::String, u"txtSelectSound(1)"),
        option(5, T::Int16, u"Option2(0)"),
        option(5, T::Int16, u"Option2(1)"),
        option(5, T::Int16, u"Option6(0)"),
        option(5, T::Int16, u"Option6(1)"),
        option(5, T::String, u"txtSelectSound(7)"),
        option(5, T::Int16, u"Combo1"),
        option(5, T::String, u"txtSelectSound(8)"),
        option(5, T::String, u"txtSelectSound(9)"),
        option(5, T::String, u"txtSelectSound(10)"),
        option(5, T::Int16, u"Option2(2)"),
        option(5, T::Int16, u"Option2(3)"),
        option(5, T::Int16, u"Option7(0)"),
        option(5, T::Int16, u"Option7(1)"),
        option(5, T::String, u"txtSelectSound(3)"),
        option(5, T::String, u"txtSelectSound(4)"),
        option(5, T::String, u"txtSelectSound(5)"),
        option(5, T::String, u"txtSelectSound(6)"),

        option(6, T::Int16, u"chkUseSeiriPrev"),
        option(6, T::String, u"txtSeiriPlgDir"),
        option(6, T::Int16, u"Option4(0)"),
        option(6, T::Int16, u"Option4(1)"),
        option(6, T::Int16, u"Option4(2)"),
        option(6, T::String, u"Label10"),

        variable(7, T::Int16, H::HiddenFrame),
        variable(7, T::Int32, H::ScrollSpeed),
        variable(7, T::Int32, H::ScrollWait),
        variable(7, T::Int16, H::ConsoleCheck2),
        variable(7, T::Int16, H::ConsoleCheck4),
        variable(7, T::Int32, H::ConsoleLeft),
        variable(7, T::Int32, H::ConsoleTop),

        variable(8, T::Int32, H::BoardLeft),
        variable(8, T::Int32, H::BoardTop),
    };
    for (int i = 0; i < kCustColorCount; ++i)
        f.push_back(variable(9, T::Int32, H::CustColor, i));
    // The length of block 11 follows from kFareCellCount below, not from the number stored here.
    f.push_back(variable(10, T::Int16, H::CellCount));
    // Stored cell by cell, not setting by setting: 84 cells of three 16-bit numbers make 252
    // fields and 504 bytes. Index 0 is fare cell 1.
    for (int i = 0; i < kFareCellCount; ++i) {
        f.push_back(variable(11, T::Int16, H::CellShift, i));
        f.push_back(variable(11, T::Int16, H::CellZeroMode, i));
        f.push_back(variable(11, T::Int16, H::CellFillZero, i));
    }
    return f;
}

} // namespace

QString OptionKey(QStringView name)
{
    // fromRawData copies nothing, and the explicit size means no terminator is needed. Hash
    // lookups compare characters, so a key made elsewhere from the same name still finds the
    // entry.
    return QString::fromRawData(reinterpret_cast<const QChar*>(name.utf16()), name.size());
}

std::span<const Field> SettingsLayout()
{
    // Built at the first call and never changed afterwards, which keeps the returned span and
    // pointers to its fields valid.
    static const std::vector<Field> layout = buildLayout();
    return layout;
}

qint32 OptionNumber(const SettingsImage& image, const Field& field)
{
    // An option missing from the image counts as 0, so a save still writes its field and the later
    // ones keep their place.
    return image.optionNumbers.value(field.key);
}

void SetOptionNumber(SettingsImage& image, const Field& field, qint32 value)
{
    // Replaces the number if the option already has one.
    image.optionNumbers.insert(field.key, value);
}

qsizetype MaxSettingsFileSize()
{
    static const qsizetype size = [] {
        qsizetype sum = 0;
        // A text counts as its 2-byte length plus 65535 bytes, 65537 in all, so the seventeen
        // texts alone allow 1114129 bytes. LoadIni reads at most this sum, so a new field in the
        // table raises the limit by itself.
        for (const Field& field : SettingsLayout())
            sum += field.type == FileType::Int16 ? 2
                 : field.type == FileType::Int32 ? 4
                                                 : 2 + std::numeric_limits<quint16>::max();
        return sum;
    }();
    return size;
}

} // namespace tarvelo
