// console_layout.h: every control of the console as one table row: name, kind, parent, geometry, caption, flags, colours, font.
#pragma once

#include "controls/control_row.h"

#include <span>

namespace tarvelo::console {

inline constexpr int kConsoleWidth = 353;
inline constexpr int kConsoleHeight = 173;
// With the ticket preview open the console shows the preview panel to the right.
inline constexpr int kConsoleOpenWidth = 594;

// Containers come before what they contain.
std::span<const ControlRow> ConsoleControls();

// The font of every control whose row names none: "ＭＳ Ｐゴシック" 9 pt.
const FontSpec& ConsoleFont();

// The two scroll bars, by index: the values at the left and right ends, and at start.
struct ScrollBarSpec {
    int left;
    int right;
    int start;
};
inline constexpr ScrollBarSpec kScrollBars[2] = {{2000, 1, 1}, {3000, 0, 0}};

} // namespace tarvelo::console
