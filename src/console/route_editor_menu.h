// route_editor_menu.h: the console's right-button menu, which opens the route last set in the route editor.
#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>

namespace tarvelo::console {

// The editor beside the running program, and its arguments for a fare data file.
QString RouteEditorProgram();

// A menu with "路線データを編集...", enabled when a route has been set (fareFile not empty);
// choosing it starts the editor on that file, apart from the console.
QMenu* ConsoleContextMenu(QWidget* parent, const QString& fareFile);

} // namespace tarvelo::console
