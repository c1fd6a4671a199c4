// option_table.h: the one description of every option value: its name, kind, start-up value, group and list length.
#pragma once

#include "common/colour.h"

#include <QStringView>
#include <QtGlobal>
#include <span>

namespace tarvelo {

enum class OptionKind {
    CheckBox,     // 0 clear, 1 ticked
    OptionButton, // -1 selected, 0 not selected
    ListIndex,    // -1 nothing selected, else the 0-based position
    Colour,       // 0x00BBGGRR
    Text,
};

// Option buttons that exclude each other; None for every value outside a group.
enum class OptionGroup {
    None,
    Panel,       // Option3(0) / Option3(1)
    PanelOff,    // Option3(7) / Option3(6)
    PanelOn1,    // Option3(3) / Option3(2)
    PanelOn2,    // Option3(4) / Option3(5)
    StepSound,   // Option2(0) / Option2(1)
    StepPlay,    // Option6(0) / Option6(1)
    PreSound,    // Option2(2) / Option2(3)
    PrePlay,     // Option7(0) / Option7(1)
    TicketDate,  // the dialog's Option4(0) / (1) / (2)
};

struct OptionInfo {
    QStringView name;
    OptionKind kind;
    qint32 startValue = 0;  // state, list index or colour; texts start empty
    OptionGroup group = OptionGroup::None;
    qint16 listLength = 0;  // lists only
};

// Every option value in the order of the options pages. CustColors, the colour picker's
// memory of 17 colours, is kept beside them and is not in this table.
std::span<const OptionInfo> OptionTable();

// The entry of that name, or nullptr.
const OptionInfo* FindOption(QStringView name);

inline constexpr int kCustColorCount = 17;

} // namespace tarvelo
