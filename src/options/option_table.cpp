// option_table.cpp: the option values with their kinds, start-up values, groups and list lengths.
#include "options/option_table.h"

#include <QHash>

#include <array>

namespace tarvelo {

namespace {

using K = OptionKind;
using G = OptionGroup;

// Each group has exactly one entry starting with this value. Keep it so: OptionStore::reset()
// copies start values as they are and does not clear the other buttons.
constexpr qint32 kSelected = -1;
// A length, not a last index: the store accepts up to 83, which is the item "84", while index 0 is
// the item "1".
constexpr qint16 kCellList = 84;    // "1".."84": a fare cell
// Likewise index 149 is the last one accepted, for Combo4(4) and Combo1.
constexpr qint16 kColumnList = 150; // "1".."150": a fare-data column

// Each entry gives name, kind, start value, group and list length, and trailing fields left out
// take their defaults. The array counts its own entries, and the store works out positions at run
// time, so an entry can be added anywhere. Names must stay unique, since the hash in FindOption()
// keeps one entry per name. The group cannot be told from the name: Option2(0) and Option2(1) form
// StepSound, while Option2(2) and Option2(3) form PreSound. A list's start value must lie between
// -1 and its length less one, as nothing checks it on reset.
const std::array kOptions{
    // Folders
    OptionInfo{u"Text2(0)", K::Text},
    OptionInfo{u"Text2(1)", K::Text},
    // Panel and ticket-number labels
    OptionInfo{u"Check1", K::CheckBox, 1},
    OptionInfo{u"Command5(0)", K::Colour, 0x00FFFFFF},
    OptionInfo{u"Command5(1)", K::Colour, 0x00C0FFC0},
    OptionInfo{u"Command5(2)", K::Colour, 0x0080C0FF},
    OptionInfo{u"Combo2", K::ListIndex, 0, G::None, 12},
    OptionInfo{u"Check2", K::CheckBox},
    OptionInfo{u"Option3(0)", K::OptionButton, kSelected, G::Panel},
    OptionInfo{u"Option3(1)", K::OptionButton, 0, G::Panel},
    OptionInfo{u"Option3(7)", K::OptionButton, kSelected, G::PanelOff},
    OptionInfo{u"Option3(6)", K::OptionButton, 0, G::PanelOff},
    OptionInfo{u"Option3(3)", K::OptionButton, kSelected, G::PanelOn1},
    OptionInfo{u"Option3(2)", K::OptionButton, 0, G::PanelOn1},
    OptionInfo{u"Option3(4)", K::OptionButton, kSelected, G::PanelOn2},
    OptionInfo{u"Option3(5)", K::OptionButton, 0, G::PanelOn2},
    OptionInfo{u"txtSelectPanel(0)", K::Text},
    OptionInfo{u"txtSelectPanel(1)", K::Text},
    OptionInfo{u"txtSelectPanel(2)", K::Text},
    // Digit cells and information digits
    OptionInfo{u"Command8(0)", K::Colour, 0x00808080},
    OptionInfo{u"Command8(1)", K::Colour, 0x00969696},
    OptionInfo{u"Command8(2)", K::Colour, 0x0072D2F8},
    OptionInfo{u"Check3(0)", K::CheckBox},
    OptionInfo{u"Combo4(0)", K::ListIndex, 0, G::None, kCellList},
    OptionInfo{u"Check3(4)", K::CheckBox},
    OptionInfo{u"Check3(1)", K::CheckBox},
    OptionInfo{u"Combo4(1)", K::ListIndex, 0, G::None, kCellList},
    OptionInfo{u"Check3(2)", K::CheckBox},
    OptionInfo{u"Combo4(2)", K::ListIndex, 0, G::None, kCellList},
    OptionInfo{u"Check3(3)", K::CheckBox},
    OptionInfo{u"Combo4(4)", K::ListIndex, 0, G::None, kColumnList},
    OptionInfo{u"Combo4(3)", K::ListIndex, 0, G::None, kCellList},
    // Stop-name strip; its font list is the one list that starts with nothing chosen
    OptionInfo{u"Command9(0)", K::Colour, 0x00808080},
    OptionInfo{u"Command9(1)", K::Colour, 0x0000FFFF},
    OptionInfo{u"Combo3", K::ListIndex, -1, G::None, 5},
    OptionInfo{u"Check4", K::CheckBox},
    // Sounds
    OptionInfo{u"txtSelectSound(0)", K::Text},
    OptionInfo{u"txtSelectSound(1)", K::Text},
    OptionInfo{u"Option2(0)", K::OptionButton, kSelected, G::StepSound},
    OptionInfo{u"Option2(1)", K::OptionButton, 0, G::StepSound},
    OptionInfo{u"Option6(0)", K::OptionButton, 0, G::StepPlay},
    OptionInfo{u"Option6(1)", K::OptionButton, kSelected, G::StepPlay},
    OptionInfo{u"txtSelectSound(7)", K::Text},
    OptionInfo{u"Combo1", K::ListIndex, 0, G::None, kColumnList},
    OptionInfo{u"txtSelectSound(8)", K::Text},
    OptionInfo{u"txtSelectSound(9)", K::Text},
    OptionInfo{u"txtSelectSound(10)", K::Text},
    OptionInfo{u"Option2(2)", K::OptionButton, kSelected, G::PreSound},
    OptionInfo{u"Option2(3)", K::OptionButton, 0, G::PreSound},
    OptionInfo{u"Option7(0)", K::OptionButton, kSelected, G::PrePlay},
    OptionInfo{u"Option7(1)", K::OptionButton, 0, G::PrePlay},
    OptionInfo{u"txtSelectSound(3)", K::Text},
    OptionInfo{u"txtSelectSound(4)", K::Text},
    OptionInfo{u"txtSelectSound(5)", K::Text},
    OptionInfo{u"txtSelectSound(6)", K::Text},
    // Ticket preview
    OptionInfo{u"chkUseSeiriPrev", K::CheckBox},
    OptionInfo{u"txtSeiriPlgDir", K::Text},
    OptionInfo{u"Option4(0)", K::OptionButton, kSelected, G::TicketDate},
    OptionInfo{u"Option4(1)", K::OptionButton, 0, G::TicketDate},
    OptionInfo{u"Option4(2)", K::OptionButton, 0, G::TicketDate},
    OptionInfo{u"Label10", K::Text}, // starts as the day the program started
};

} // namespace

std::span<const OptionInfo> OptionTable()
{
    // The array lives for the whole run at a fixed address, so callers may keep the span and
    // pointers to its entries. OptionStore relies on this when it turns an entry's address into a
    // position.
    return kOptions;
}

const OptionInfo* FindOption(QStringView name)
{
    // Readers look values up at every use, a settings load some hundred times: by hash.
    static const auto byName = [] {
        // The keys are views that copy no text; they stay valid because the names are string
        // literals.
        QHash<QStringView, const OptionInfo*> names;
        names.reserve(qsizetype(kOptions.size()));
        // Taken by reference, so the address stored is that of the table entry; with a copy it
        // would be that of a loop variable soon gone.
        for (const OptionInfo& info : kOptions)
            names.insert(info.name, &info);
        return names;
    }();
    // The match is exact, with case and index: "Option2(3)" is found, while "Option2" gives null.
    return byName.value(name, nullptr);
}

} // namespace tarvelo
