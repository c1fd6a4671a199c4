// console_layout.h: every control of the console as one table row: name, kind, container, geometry, caption, colours, font.
#pragma once

#include "common/colour.h"

#include <QRect>
#include <span>
#include <string_view>

namespace tarvelo::console {

inline constexpr int kConsoleWidth = 353;
inline constexpr int kConsoleHeight = 173;
// With the ticket preview open the console shows the preview panel to the right.
inline constexpr int kConsoleOpenWidth = 594;

enum class ControlKind {
    Frame,        // plain container, no caption
    Group,        // container with a caption
    Label,
    Key,          // keypad key, rounded and inset by 2 pixels
    Button,
    Toggle,       // check box in push-button style
    OptionButton, // option button in push-button style, one of its container's group
    CheckBox,
    DigitList,    // one of the route or section digit lists
    ScrollBar,    // horizontal, running backwards
    Picture,
    Preview,      // the ticket preview box
    Combo,
};

enum class FontId {
    Standard,  // "ＭＳ Ｐゴシック" 9 pt
    Display,   // the orange entry displays
    Title,     // "系統設定"
    ListDigit, // the digits of the lists
    KeyDigit,  // the digit keys
    KeyMode,   // "系統" and "区間"
};

struct FontSpec {
    std::u16string_view family;
    double points;
    bool bold;
};

// No colour of its own: the control takes its container's (a label is then transparent).
inline constexpr Colour kNoColour = 0xFFFFFFFF;

struct ControlSpec {
    std::u16string_view name;
    ControlKind kind;
    std::u16string_view container; // empty: the console window itself
    QRect geometry;                // in the container's pixels
    std::u16string_view caption = {};
    Colour fore = kNoColour;
    Colour back = kNoColour;
    FontId font = FontId::Standard;
    int align = 0;                 // Qt::Alignment bits; 0 leaves the kind's own
    bool border = false;
    bool enabled = true;
};

// Containers come before what they contain.
std::span<const ControlSpec> ConsoleControls();

const FontSpec& ConsoleFont(FontId id);

// The two scroll bars, by index: the values at the left and right ends, and at start.
struct ScrollBarSpec {
    int left;
    int right;
    int start;
};
inline constexpr ScrollBarSpec kScrollBars[2] = {{2000, 1, 1}, {3000, 0, 0}};

} // namespace tarvelo::console
