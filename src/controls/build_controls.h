// build_controls.h: BuildControls, the one routine that makes a fixed window's controls from its table.
#pragma once

#include "controls/control_row.h"

#include <QHash>
#include <QString>

class QWidget;

namespace tarvelo {

using ControlMap = QHash<QString, QWidget*>;

// Creates every control of the table under window, named (objectName) and placed as its row
// says, and puts the lists into their captions' gaps. Returns the controls by name.
ControlMap BuildControls(QWidget& window, const ControlTable& table);

} // namespace tarvelo
