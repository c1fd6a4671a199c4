// platform_choice.cpp: X11 through XWayland in preference to Wayland, unless the user asked otherwise.
#include "app/platform_choice.h"

#include <QtGlobal>

namespace tarvelo {

QByteArray PreferredPlatform(const SessionDisplays& session)
{
    if (!session.askedPlatform.isEmpty() || session.x11Display.isEmpty())
        return {};
    if (session.waylandDisplay.isEmpty() && session.sessionType != "wayland")
        return {};
    return "xcb";
}

void ChooseWindowPlatform()
{
    const QByteArray platform = PreferredPlatform({qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                                   qgetenv("DISPLAY"), qgetenv("XDG_SESSION_TYPE")});
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace tarvelo
