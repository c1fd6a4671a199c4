// path_boxes.h: the options dialog's path text boxes and the first one holding a path the settings file could not store.
#pragma once

#include "common/cp932_path.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace tarvelo {

struct PathBox {
    QStringView name; // the text box, and the option value it edits
    PathKind kind;    // what it names: a folder where a folder picker fills it, else a file
};

// The first text box of the dialog, in the order of its pages, whose text (as textOf gives it)
// CP932 cannot carry faithfully. The settings file stores every path in CP932, where such a path
// would come back naming another file or folder; the pickers never give one, typing can.
std::optional<PathBox> FirstUncarriedPath(const std::function<QString(QStringView box)>& textOf);

} // namespace tarvelo
