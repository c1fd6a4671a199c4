// platform_choice_test.cpp: X11 through XWayland in a Wayland session, Qt's own choice everywhere else.
#include "app/platform_choice.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(PlatformChoice, XcbWhereAWaylandSessionOffersX11)
{
    struct Case {
        const char* what;
        SessionDisplays session;
        QByteArray expected;
    };
    // The session fields run in the order the rows show: the user's own platform, the Wayland
    // socket, the X11 display, the session type. "xcb" needs a Wayland session and an X11 display
    // together, and no platform set by the user; an empty result leaves the choice to Qt.
    const Case cases[] = {
        {"Wayland with XWayland", {"", "wayland-0", ":0", "wayland"}, "xcb"},
        {"Wayland socket only in the session type", {"", "", ":1", "wayland"}, "xcb"},
        {"pure Wayland", {"", "wayland-0", "", "wayland"}, ""},
        {"an X11 session", {"", "", ":0", "x11"}, ""},
        {"the user's own choice", {"wayland", "wayland-0", ":0", "wayland"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreferredPlatform(c.session), c.expected) << c.what;
}

} // namespace
} // namespace tarvelo
