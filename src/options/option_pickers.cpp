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
    for (const char* text : texts)
        filter += toCp932Lossy(QString::fromUtf8(text)) + '\0';
    return filter + '\0';
}

} // namespace

QString GetPathString(QWidget* owner)
{
    return fromCp932(Trv3FolderDlg(owner, toCp932Lossy(QStringLiteral("フォルダーを選択してください")).constData()));
}

QString PickFile(QWidget* owner, PickerKind kind)
{
    static const QByteArray soundFilter = filterOf(
        {"Waveサウンド(*.wav)", "*.wav", "MP3サウンド(*.mp3)", "*.mp3", "MIDIシーケンス(*.mid)", "*.mid"});
    static const QByteArray pictureFilter =
        filterOf({"ビットマップ(*.bmp)", "*.bmp", "GIF画像(*.gif)", "*.gif", "JPEG画像(*.jpg)", "*.jpg"});
    const bool sound = kind == PickerKind::Sound;
    const QByteArray title = toCp932Lossy(sound ? QStringLiteral("サウンドの選択") : QStringLiteral("パネル画像の選択"));
    return fromCp932(Trv3FileDlg(owner, 0, (sound ? soundFilter : pictureFilter).constData(), "", title.constData()));
}

bool PickColour(QWidget* owner, Colour& colour, OptionStore::CustColorSet& custColors)
{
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
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace tarvelo
