// file_pickers.cpp: Trv3FileDlg and Trv3FolderDlg, the platform's file and folder pickers.
#include "companion/Trv4Res.h"
#include "companion/file_filter.h"
#include "companion/text_arg.h"
#include "common/cp932.h"
#include "common/cp932_path.h"
#include "common/dialog_look.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// Runs the picker until the user cancels or picks a path that CP932 carries faithfully: a path
// written with "?" or with a look-alike in place of a character would name another file, or none.
QByteArray pickedPath(QFileDialog& dialog, tarvelo::PathKind kind)
{
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        if (path.isEmpty())
            break;
        if (const std::optional<QByteArray> bytes = tarvelo::toCp932Faithful(path))
            return *bytes;
        tarvelo::ShowMessage(tarvelo::UncarriedPathMessage(kind, path));
    }
    return {};
}

// The picker's name, the look of the program's dialogs and the title, when one is given.
void setUp(QFileDialog& dialog, const QString& name, const char* title)
{
    dialog.setObjectName(name);
    tarvelo::UseDialogLook(dialog);
    const QString text = companion::textArg(title);
    if (!text.isEmpty())
        dialog.setWindowTitle(text);
}

} // namespace

QByteArray Trv3FileDlg(QWidget* owner, int32_t /*flags*/, const char* filter, const char* initialPath,
                       const char* title)
{
    QFileDialog dialog(owner);
    setUp(dialog, QStringLiteral("Trv3FileDlg"), title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = companion::parseFileFilter(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    const QString initial = companion::textArg(initialPath);
    if (!initial.isEmpty()) {
        const QFileInfo info(initial);
        dialog.setDirectory(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
        if (!info.isDir())
            dialog.selectFile(info.fileName());
    }
    return pickedPath(dialog, tarvelo::PathKind::File);
}

QByteArray Trv3FolderDlg(QWidget* owner, const char* title)
{
    QFileDialog dialog(owner);
    setUp(dialog, QStringLiteral("Trv3FolderDlg"), title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return pickedPath(dialog, tarvelo::PathKind::Folder);
}
