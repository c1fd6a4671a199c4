// control_row.h: a fixed window's controls described as data, one row per control: name, kind, parent, geometry, caption, flags, colours, font.
#pragma once

#include "common/colour.h"

#include <QRect>
#include <QStringView>
#include <span>

namespace tarvelo {

enum class ControlKind {
    PlainFrame,   // a container with neither border nor caption
    Frame,        // a captioned group (no caption: a plain border)
    Page,         // a stacked page: a frame with its caption
    Picture,      // a plain picture box, filled with its colour
    Label,        // one line of text
    Note,         // text wrapped within its box
    GapLabel,     // wrapped text with gaps of blanks that lists sit in
    CheckBox,
    Radio,        // an option button; the window keeps its groups
    WrappedRadio, // an option button whose caption runs over several lines
    Tab,          // a graphical option button: pressed in while chosen
    OptionButton, // an option button in push-button style, one of its parent's group
    Toggle,       // a check box in push-button style
    Button,       // a command button
    Key,          // a keypad key, rounded and inset by 2 pixels
    ColourButton, // a caption-less button painted in its colour
    TextBox,
    ComboBox,     // drop-down list
    ListBox,
    DigitList,    // one of the console's route or section digit lists
    ScrollBar,    // horizontal, running backwards
    Memo,         // read-only multi-line text
    Digit,        // an M_Degit cell; its caption is its value
    Preview,      // the ticket preview box
};

enum ControlFlag : unsigned {
    NoFlags = 0,
    Disabled = 1,
    Opaque = 2,       // paints its own background, over the frame line it lies on
    Sunken = 4,       // a label in a sunken box
    AlignRight = 8,   // a label's text set against its right edge
    Centred = 16,     // a label's text in its middle
    Boxed = 32,       // a label in a plain box
    WrapCaption = 64, // a command button's caption broken into lines at its width
};

// No colour of its own: the control takes its parent's (a label is then transparent).
inline constexpr Colour kNoColour = 0xFFFFFFFF;

struct FontSpec {
    QStringView family;
    double points;
    bool bold;
};

struct ControlRow {
    QStringView name;
    ControlKind kind;
    QStringView parent; // empty: the window itself; parents come before their children
    QRect geometry;     // within the parent
    QStringView caption = {};
    unsigned flags = NoFlags;
    Colour fore = kNoColour; // a push button's caption, any other control's text
    Colour back = kNoColour; // a push button's face, any other control's background
    const FontSpec* font = nullptr; // null: the table's font
};

// A drop-down list that sits in gap `gap` (0-based) of the blanks in its host's caption. Its
// row gives its size and its top; the routine works out where the gap lies in the host's font.
struct CaptionListRow {
    QStringView list;
    QStringView host;
    int gap;
};

// A window's controls: their rows, the lists that sit in captions, and the font of every control
// whose row names none (null: the window's own).
struct ControlTable {
    std::span<const ControlRow> rows;
    std::span<const CaptionListRow> lists = {};
    const FontSpec* font = nullptr;
};

} // namespace tarvelo
