// screen_position.cpp: Qt's window coordinates to screen pixels and back, screen by screen.
#include "app/screen_position.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace tarvelo {
namespace {

QSize scaledSize(QSize size, qreal ratio)
{
    return {int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))};
}

QRect deviceGeometry(const ScreenArea& screen)
{
    return {screen.geometry.topLeft(), scaledSize(screen.geometry.size(), screen.ratio)};
}

// Squared distance from p to the rectangle, 0 inside it.
qint64 distance2(QPoint p, const QRect& r)
{
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : p.x() > r.right() ? p.x() - r.right() : 0;
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : p.y() > r.bottom() ? p.y() - r.bottom() : 0;
    return dx * dx + dy * dy;
}

// The screen that holds p, in the coordinates `area` gives, or the one nearest to it; the
// first (primary) screen when there are none closer.
const ScreenArea* screenFor(QPoint p, std::span<const ScreenArea> screens, QRect (*area)(const ScreenArea&))
{
    const ScreenArea* best = nullptr;
    qint64 bestDistance = 0;
    for (const ScreenArea& screen : screens) {
        const qint64 d = distance2(p, area(screen));
        if (!best || d < bestDistance) {
            best = &screen;
            bestDistance = d;
        }
    }
    return best;
}

QRect logicalGeometry(const ScreenArea& screen)
{
    return screen.geometry;
}

QPoint scaled(QPoint p, QPoint origin, qreal factor)
{
    const QPointF offset = QPointF(p - origin) * factor;
    return origin + QPoint(int(std::lround(offset.x())), int(std::lround(offset.y())));
}

} // namespace

std::vector<ScreenArea> ConnectedScreens()
{
    std::vector<ScreenArea> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.push_back({primary->geometry(), primary->devicePixelRatio()});
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            areas.push_back({screen->geometry(), screen->devicePixelRatio()});
    return areas;
}

QPoint DevicePosition(QPoint logical, std::span<const ScreenArea> screens)
{
    const ScreenArea* screen = screenFor(logical, screens, logicalGeometry);
    return screen ? scaled(logical, screen->geometry.topLeft(), screen->ratio) : logical;
}

QPoint LogicalPosition(QPoint device, std::span<const ScreenArea> screens)
{
    const ScreenArea* screen = screenFor(device, screens, deviceGeometry);
    return screen ? scaled(device, screen->geometry.topLeft(), 1 / screen->ratio) : device;
}

bool ShowsOnSomeScreen(QPoint device, QSize size, std::span<const ScreenArea> screens)
{
    const ScreenArea* nearest = screenFor(device, screens, deviceGeometry);
    if (!nearest)
        return true; // nothing to measure against: leave the window where it is
    const QRect window(device, scaledSize(size, nearest->ratio));
    for (const ScreenArea& screen : screens)
        if (window.intersects(deviceGeometry(screen)))
            return true;
    return false;
}

} // namespace tarvelo
