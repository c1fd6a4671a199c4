// screen_position.h: window positions in screen pixels, as the settings file keeps them, and whether a window shows on any screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>
#include <vector>

namespace tarvelo {

// A screen as Qt sees it: its geometry in Qt's coordinates, which keep the screen's own
// origin but divide its size by the device pixel ratio (the scale of the display).
struct ScreenArea {
    QRect geometry;
    qreal ratio = 1;
};

// The screens connected now, the primary one first.
std::vector<ScreenArea> ConnectedScreens();

// A point in Qt's coordinates in screen pixels and back, through the screen that holds it
// (or the nearest one), so that a window comes back to the same place whatever the scale.
QPoint DevicePosition(QPoint logical, std::span<const ScreenArea> screens);
QPoint LogicalPosition(QPoint device, std::span<const ScreenArea> screens);

// True when a window of this size (in Qt's coordinates) placed at this point (in screen
// pixels) shows at least in part on one of the screens.
bool ShowsOnSomeScreen(QPoint device, QSize size, std::span<const ScreenArea> screens);

} // namespace tarvelo
