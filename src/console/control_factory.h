// control_factory.h: builds a window's controls from their table rows, in one routine.
#pragma once

#include "console/console_layout.h"

#include <QHash>
#include <QString>
#include <QWidget>

namespace tarvelo::console {

// Creates every control of the table inside window, named after its row, and returns them
// by name.
QHash<QString, QWidget*> BuildControls(QWidget* window, std::span<const ControlSpec> specs);

} // namespace tarvelo::console
