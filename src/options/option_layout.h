// option_layout.h: the options dialog as data: controls, in-caption lists, list items and pickers.
#pragma once

#include "controls/control_row.h"

#include <QStringList>
#include <QStringView>
#include <span>

namespace tarvelo {

inline constexpr int kOptionPageCount = 6;

std::span<const ControlRow> OptionDialogControls();
std::span<const CaptionListRow> OptionCaptionLists();

// The twelve numbering styles of Combo2, in list order.
QStringList NumberingStyleItems();
// The five font modes of Combo3, by mode.
QStringList FontModeItems();

enum class PickerKind {
    Folder,     // the folder picker; its choice replaces the text box
    OpenFolder, // opens the text box's folder in the file browser
    Sound,      // the sound picker
    Picture,    // the panel picture picker
    Plugin,     // the ticket plug-in picker; the plug-in page loads its choice itself
};

struct PickerRow {
    QStringView button;
    PickerKind kind;
    QStringView target; // the text box the button reads or fills
};
std::span<const PickerRow> OptionPickers();

} // namespace tarvelo
