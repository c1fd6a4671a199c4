// path_boxes.cpp: the path text boxes, read off the dialog's control and picker tables, checked against CP932.
#include "options/path_boxes.h"

#include "common/cp932.h"
#include "options/option_layout.h"

#include <algorithm>

namespace tarvelo {
namespace {

PathKind kindOf(QStringView box)
{
    const std::span<const PickerRow> pickers = OptionPickers();
    const bool folder = std::any_of(pickers.begin(), pickers.end(), [box](const PickerRow& row) {
        return row.target == box && row.kind == PickerKind::Folder;
    });
    return folder ? PathKind::Folder : PathKind::File;
}

} // namespace

std::optional<PathBox> FirstUncarriedPath(const std::function<QString(QStringView box)>& textOf)
{
    for (const ControlRow& row : OptionDialogControls()) {
        if (row.kind == ControlKind::TextBox && !toCp932Faithful(textOf(row.name)))
            return PathBox{row.name, kindOf(row.name)};
    }
    return std::nullopt;
}

} // namespace tarvelo
