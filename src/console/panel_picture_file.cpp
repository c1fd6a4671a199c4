// panel_picture_file.cpp: which picture a backlight mode shows, loading user panels and the error box.
#include "console/panel_picture_file.h"

#include "common/outside_file.h"
#include "options/option_store.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>

namespace tarvelo::console {
namespace {

// Far more than a picture of the board's size takes, even as an uncompressed bitmap.
constexpr qint64 kMaxPanelPictureSize = 64 << 20;

struct ModeOptions {
    const char16_t* userPanel; // the mode's "ユーザーパネル" option button
    const char16_t* path;
};
constexpr ModeOptions kModes[3] = {
    {u"Option3(6)", u"txtSelectPanel(0)"},
    {u"Option3(2)", u"txtSelectPanel(1)"},
    {u"Option3(5)", u"txtSelectPanel(2)"},
};

QString detailFor(int error)
{
    switch (error) {
    case 7:
    case 28:
    case 51:
        return QStringLiteral("　内部的なエラーです。Vantorelへ報告してください。エラー場所：frmCtl.Option4_Click()");
    case kErrFileNotFound:
    case kErrFileAccess:
    case kErrPathNotFound:
        return QStringLiteral("　画像ファイルが見つからないか、指定している場所が不正です。");
    case kErrDevice:
    case 68:
        return QStringLiteral("　デバイスエラーもしくは準備が出来ていません。");
    case kErrBadPicture:
        return QStringLiteral("　指定した画像の内容が不正です。この部分では扱えません。");
    default:
        return QString();
    }
}

} // namespace

PanelChoice PanelChoiceFor(const OptionStore& options, int mode)
{
    const ModeOptions& m = kModes[mode];
    if (options.isSelected(u"Option3(1)") && options.isSelected(m.userPanel))
        return {false, options.text(m.path)};
    return {};
}

bool PanelFileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

PanelLoad ReadPanelPicture(QIODevice* device, const QByteArray& format)
{
    QImageReader reader(device, format);
    PanelLoad load;
    load.picture = reader.read();
    // A user's panel has one pixel per logical pixel of the board, whatever its file is called
    // (the reader takes a name ending in "@2x" for a picture of twice the pixels).
    load.picture.setDevicePixelRatio(1);
    if (!load.picture.isNull())
        return load;
    load.error = reader.error() == QImageReader::DeviceError ? kErrDevice : kErrBadPicture;
    return load;
}

PanelLoad LoadPanelPicture(const QString& path)
{
    const QFileInfo info(path);
    OutsideFile outside(path);
    if (outside.systemError() == ENOENT || outside.systemError() == ENOTDIR)
        return {{}, QFileInfo(info.absolutePath()).isDir() ? kErrFileNotFound : kErrPathNotFound};
    QFile file;
    if (!outside.isOpen() || outside.size() > kMaxPanelPictureSize
        || !file.open(outside.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {{}, kErrFileAccess};
    // Opened from its descriptor, the file has no name: its ending is given as the hint the name was.
    return ReadPanelPicture(&file, info.suffix().toLower().toLatin1());
}

Message PanelErrorMessage(int error)
{
    Message m;
    m.text = QStringLiteral("エラーです。\r\n\r\nエラーコード：") + QString::number(error) + detailFor(error);
    m.title = QStringLiteral("エラー");
    m.icon = MessageIcon::Critical;
    return m;
}

} // namespace tarvelo::console
