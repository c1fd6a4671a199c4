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

namespace {

struct LoadedPlugin {
    QByteArray file; // the path as the library reads it
    PlgInfo info{};
};

std::optional<LoadedPlugin> loadPlugin(const QString& path)
{
    // The library reads paths in CP932; a path it cannot carry names no plug-in it could load.
    const std::optional<QByteArray> file = toCp932(path);
    if (path.isEmpty() || !file)
        return std::nullopt;
    LoadedPlugin plugin{*file};
    if (Trv4_GetPlgInfo(plugin.file.constData(), &plugin.info) == 0)
        return std::nullopt;
    return plugin;
}

void showOnConsole(const LoadedPlugin& plugin, const ConsolePreview& preview)
{
    if (preview.picSeirikenPrev)
        preview.picSeirikenPrev->resize(plugin.info.Width, plugin.info.Height);
    if (preview.Combo1) {
        // The list always holds the companies of the plug-in in use, none when it offers no choice.
        if (plugin.info.CorpSwitch >= 1)
            Trv4_SetCorpAddList(plugin.file.constData(), preview.Combo1);
        else
            preview.Combo1->clear();
    }
}

void showOnPage(const LoadedPlugin& plugin, QPlainTextEdit* remarks, QListWidget* lines)
{
    Trv4_SetPlgComment(plugin.file.constData(), remarks);
    lines->clear();
    lines->addItems(plugin::CapabilityLines(plugin.info));
}

} // namespace

qint32 SetConsolePlugin(const QString& path, const ConsolePreview& preview)
{
    const std::optional<LoadedPlugin> plugin = loadPlugin(path);
    if (!plugin)
        return 0;
    showOnConsole(*plugin, preview);
    return 2;
}

qint32 frmOption::SetPlgin(const QString& path)
{
    const std::optional<LoadedPlugin> plugin = loadPlugin(path);
    if (!plugin)
        return 0;
    showOnPage(*plugin, control<QPlainTextEdit>(u"txtPlginComment"), control<QListWidget>(u"List1"));
    showOnConsole(*plugin, preview_);
    return 2;
}

void frmOption::showPluginInUse()
{
    if (const std::optional<LoadedPlugin> plugin = loadPlugin(options_.text(u"txtSeiriPlgDir")))
        showOnPage(*plugin, control<QPlainTextEdit>(u"txtPlginComment"), control<QListWidget>(u"List1"));
}

// Choosing a plug-in file. The company list is emptied before the choice is loaded, so that it
// holds only what the chosen plug-in offers. A file that does not load, or no file at all (a
// cancelled picker), is refused with a message; the path, lines and remarks of the plug-in in
// use stay.
void frmOption::Command1_Click()
{
    const QString path = PickFile(this, PickerKind::Plugin);
    if (preview_.Combo1)
        preview_.Combo1->clear();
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
