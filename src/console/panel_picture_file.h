// panel_picture_file.h: the backlight modes' picture choice, the loading of a user panel and its error box.
#pragma once

#include "common/message.h"

#include <QImage>
#include <QIODevice>
#include <QString>

#include <optional>

namespace tarvelo {
class OptionStore;
}

namespace tarvelo::console {

// Error numbers of a failed picture load, as the error box shows them.
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrDevice = 57;
inline constexpr int kErrFileAccess = 75;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrBadPicture = 481;

// What mode m (0 OFF, 1 ON1, 2 ON2) shows: the built-in picture, or the user panel at path.
struct PanelChoice {
    bool builtIn = true;
    QString path;
};
PanelChoice PanelChoiceFor(const OptionStore& options, int mode);

// True when path names an existing normal file; the empty path names none.
bool PanelFileExists(const QString& path);

// A picture (BMP, GIF, JPEG …) read from a device, or the error number of why it is none. The
// format, when given, is tried first, as a file name's ending would be.
struct PanelLoad {
    QImage picture;
    int error = 0;
};
PanelLoad ReadPanelPicture(QIODevice* device, const QByteArray& format = {});
// The same from a file, telling a missing file, a missing folder and a refused access apart; a
// folder, a pipe, a device or a file over 64 MB is a refused access.
PanelLoad LoadPanelPicture(const QString& path);

// The box that reports a failed load, with the detail that goes with the error number.
Message PanelErrorMessage(int error);

} // namespace tarvelo::console
