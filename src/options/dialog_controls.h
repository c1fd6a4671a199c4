// dialog_controls.h: a window's controls described as data, one row per control, and the one routine that builds them.
#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringView>
#include <span>

class QWidget;

namespace tarvelo {

enum class ControlKind {
    Page,         // a stacked page: a frame with its caption
    Frame,        // a captioned group (no caption: a plain border)
    Label,        // one line of text
    Note,         // text wrapped within its box
    GapLabel,     // wrapped text with gaps of blanks that lists sit in
    CheckBox,
    Radio,
    WrappedRadio, // an option button whose caption runs over several lines
    Tab,          // a graphical option button: pressed in while chosen
    TextBox,
    Button,
    ColourButton, // a caption-less button painted in its colour
    ComboBox,     // drop-down list
    ListBox,
    Memo,         // read-only multi-line text
    Digit,        // an M_Degit cell; its caption is its value
};

enum ControlFlag : unsigned {
    NoFlags = 0,
    Disabled = 1,
    Opaque = 2,      // paints its own background, over the frame line it lies on
    Sunken = 4,      // a label in a sunken box
    AlignRight = 8,  // a label set against the control to its right
};

struct ControlRow {
    QStringView name;
    ControlKind kind;
    QStringView parent; // empty: the window itself; parents come before their children
    QRect geometry;     // within the parent
    QStringView caption = {};
    unsigned flags = NoFlags;
};

// A drop-down list that sits in gap `gap` (0-based) of the blanks in its host's caption. Its
// row gives its size and its top; the routine works out where the gap lies in the host's font.
struct CaptionListRow {
    QStringView list;
    QStringView host;
    int gap;
};

using ControlMap = QHash<QString, QWidget*>;

// Creates every control under root, named (objectName) and placed as its row says, and puts
// the lists into their captions' gaps. Returns the controls by name.
ControlMap BuildControls(QWidget& root, std::span<const ControlRow> rows, std::span<const CaptionListRow> lists);

} // namespace tarvelo
