// platform_choice.h: the window system the program asks Qt for, chosen before the application starts.
#pragma once

#include <QByteArray>

namespace tarvelo {

// What the environment says of the desktop session.
struct SessionDisplays {
    QByteArray askedPlatform;  // QT_QPA_PLATFORM, as the user set it
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray x11Display;     // DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
};

// "xcb" in a Wayland session that also offers an X server (XWayland), so that the program can
// place its windows, round the board and drag it; empty (Qt's own choice) otherwise, and
// whenever the user has asked for a platform.
QByteArray PreferredPlatform(const SessionDisplays& session);

// Sets the preferred platform for this run; called before the QApplication exists.
void ChooseWindowPlatform();

} // namespace tarvelo
