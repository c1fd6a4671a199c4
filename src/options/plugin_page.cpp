// plugin_page.cpp: the options dialog's ticket preview page: loading a plug-in, choosing one, clearing it.
#include "options/frm_option.h"

#include "common/cp932.h"
#include "common/message.h"
#include "companion/Trv4Res.h"
#include "options/option_pickers.h"
#include "plugin/capability_lines.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

namespace tarvelo {

qint32 frmOption::SetPlgin(const QString& path)
{
    // The library reads paths in CP932; a path it cannot carry names no plug-in it could load.
    const std::optional<QByteArray> file = toCp932(path);
    if (path.isEmpty() || !file)
        return 0;
    PlgInfo info{};
    if (Trv4_GetPlgInfo(file->constData(), &info) == 0)
        return 0;
    Trv4_SetPlgComment(file->constData(), control<QPlainTextEdit>(u"txtPlginComment"));
    auto* lines = control<QListWidget>(u"List1");
    lines->clear();
    lines->addItems(plugin::CapabilityLines(info));
    if (preview_.picSeirikenPrev)
        preview_.picSeirikenPrev->resize(info.Width, info.Height);
    if (preview_.Combo1) {
        // The list always holds the companies of the plug-in in use, none when it offers no choice.
        if (info.CorpSwitch >= 1)
            Trv4_SetCorpAddList(file->constData(), preview_.Combo1);
        else
            preview_.Combo1->clear();
    }
    return 2;
}

// Choosing a plug-in file. A cancelled picker changes nothing; a file that does not load is
// refused with a message and leaves the page and the company list of the plug-in in use.
void frmOption::Command1_Click()
{
    const QString path = PickFile(this, PickerKind::Plugin);
    if (path.isEmpty())
        return;
    if (SetPlgin(path) == 0) {
        ShowMessage({QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"),
                     QStringLiteral("プラグインロードエラー"), MessageIcon::Critical});
        return;
    }
    options_.setText(u"txtSeiriPlgDir", path);
}

// No plug-in: the path, lines and remarks go; the company list and the preview box's size stay.
void frmOption::Command11_Click()
{
    options_.setText(u"txtSeiriPlgDir", QString());
    control<QListWidget>(u"List1")->clear();
    control<QPlainTextEdit>(u"txtPlginComment")->clear();
}

} // namespace tarvelo
