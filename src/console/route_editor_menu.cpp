// route_editor_menu.cpp: the console's right-button menu and the start of the route editor from it.
#include "console/route_editor_menu.h"

#include "common/message.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace tarvelo::console {

// Builds the console's context menu, whose entry starts a separate editor program from the running
// program's own folder. A start that fails ends in a message box.
QString RouteEditorProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tarvelo-route"));
}

QMenu* ConsoleContextMenu(QWidget* parent, const QString& fareFile)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ConsoleMenu"));
    QAction* edit = menu->addAction(QStringLiteral("路線データを編集..."));
    edit->setObjectName(QStringLiteral("ConsoleMenuEditRoute"));
    edit->setEnabled(!fareFile.isEmpty());
    // The path is captured by copy because the click comes after this call has returned. It is
    // made absolute since the editor starts in the file's folder, where a relative path would
    // miss.
    QObject::connect(edit, &QAction::triggered, menu, [fareFile] {
        const QString program = RouteEditorProgram();
        if (!QProcess::startDetached(program, {QFileInfo(fareFile).absoluteFilePath()}, QFileInfo(fareFile).absolutePath()))
            ShowMessage(QStringLiteral("路線データ編集（%1）を起動できません").arg(QDir::toNativeSeparators(program)));
    });
    return menu;
}

} // namespace tarvelo::console
