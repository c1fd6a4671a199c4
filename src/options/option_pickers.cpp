// option_pickers.cpp: folder, file and colour pickers through the companion library, and the file browser.
#include "options/option_pickers.h"

#include "common/cp932.h"
#include "companion/Trv4Res.h"

#include <QDesktopServices>
#include <QUrl>

#include <algorithm>

namespace tarvelo {
namespace {

// A picker filter: description and pattern pairs, each ended by a NUL, the list by one more.
QByteArray filterOf(std::initializer_list<const char*> texts)
{
    QByteArray filter;
    // The NUL is added as a char: a "\0" literal would be taken as an empty C string and add
    // nothing.
    for (const char* text : texts)
        filter += toCp932Lossy(QString::fromUtf8(text)) + '\0';
    // A single pair thus gives description, NUL, pattern, NUL, NUL.
    return filter + '\0';
}

} // namespace

QString GetPathString(QWidget* owner)
{
    // The converted title is a temporary that lives until the whole expression ends, so its
    // pointer holds during the call.
    return fromCp932(Trv3FolderDlg(owner, toCp932Lossy(QStringLiteral("フォルダーを選択してください")).constData()));
}

QString PickFile(QWidget* owner, PickerKind kind)
{
    struct FilePicker {
        QByteArray filter;
        QByteArray title;
    };
    // Static, so each text is converted once and the buffers behind the pointers outlast the call.
    static const FilePicker sound{
        filterOf({"Waveサウンド(*.wav)", "*.wav", "MP3サウンド(*.mp3)", "*.mp3", "MIDIシーケンス(*.mid)", "*.mid"}),
        toCp932Lossy(QStringLiteral("サウンドの選択"))};
    static const FilePicker picture{
        filterOf({"ビットマップ(*.bmp)", "*.bmp", "GIF画像(*.gif)", "*.gif", "JPEG画像(*.jpg)", "*.jpg"}),
        toCp932Lossy(QStringLiteral("パネル画像の選択"))};
    static const FilePicker plugin{filterOf({"整理券プラグイン(*.4SP)", "*.4SP"}),
                                   toCp932Lossy(QStringLiteral("プラグインの選択"))};
    // Any kind other than Sound and Picture gets the plug-in filter, so callers must handle Folder
    // and OpenFolder themselves.
    const FilePicker& picker = kind == PickerKind::Sound ? sound : kind == PickerKind::Picture ? picture : plugin;
    return fromCp932(Trv3FileDlg(owner, 0, picker.filter.constData(), "", picker.title.constData()));
}

bool PickColour(QWidget* owner, Colour& colour, OptionStore::CustColorSet& custColors)
{
    // The picker works on local copies, so a cancel leaves the caller's colours untouched whatever
    // was written to them.
    int32_t chosen = int32_t(colour);
    std::array<int32_t, kCustColorCount> custom{};
    std::transform(custColors.begin(), custColors.end(), custom.begin(), [](Colour c) { return int32_t(c); });
    if (Trv3ChooseColor(owner, &chosen, custom.data()) == 0)
        return false;
    colour = Colour(chosen);
    std::transform(custom.begin(), custom.end(), custColors.begin(), [](int32_t c) { return Colour(c); });
    return true;
}

void OpenFolder(const QString& path)
{
    // fromLocalFile keeps a drive letter from being read as a URL scheme.
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace tarvelo
