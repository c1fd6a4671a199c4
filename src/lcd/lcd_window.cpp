// lcd_window.cpp: the LCD's window: the scene the console sets, the page timer, painting and dragging by its face.
#include "lcd/lcd_window.h"

#include "board/board_kind.h"
#include "board/scale_menu.h"
#include "common/message.h"
#include "lcd/lcd_layout.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tarvelo::lcd {

// Holds one scene (mode, stop, page, name turn, backlight) that the console's calls and the page
// timer change, and keeps an image of it that paintEvent copies to the window. A change ends in
// redraw or, for a page turn on a visible and current window, in DrawTurn. While the window is
// hidden a change only marks the image stale, and the next paint draws it. ShowStop builds the
// stop from extra_ as it stands, so RouteLoaded has to run first for a new route's data to appear.
LcdWindow::LcdWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(kWidth, kHeight);
    setWindowTitle(QStringLiteral("Tarvelo - 液晶表示器"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    pages_.setInterval(board::kDefaultPageSeconds * 1000);
    connect(&pages_, &QTimer::timeout, this, &LcdWindow::TurnPage);
}

void LcdWindow::RouteLoaded(const QString& folder, const QString& baseName)
{
    LcdExtraLoad load = LoadLcdExtra(LcdExtraPath(folder, baseName));
    // Taken over even when there is an error, so the former route's data does not stay. Only this
    // member is moved from, so load.error can still be read below.
    extra_ = std::move(load.extra);
    if (!load.error.isEmpty())
        ShowMessage({load.error + QStringLiteral("\r\n液晶表示器はこのファイルを使わずに表示します。"), kAppTitle,
                     MessageIcon::Warning});
}

void LcdWindow::StartLampTest()
{
    scene_.mode = LcdMode::LampTest;
    followPages();
    redraw();
}

void LcdWindow::ShowStop(const board::BoardStop& stop)
{
    scene_.stop = LcdStopAt({stop.table, stop.row, stop.rowCount, stop.sectionNo, stop.lateNight, stop.routeText, extra_});
    scene_.mode = LcdMode::Stop;
    // The new stop may have fewer pages than the last one, so an old index could lie past its end.
    scene_.page = 0;
    scene_.nameTurn = 0;
    followPages();
    redraw();
}

void LcdWindow::ClearDisplay()
{
    scene_.mode = LcdMode::Blank;
    followPages();
    redraw();
}

void LcdWindow::SetBacklight(int mode)
{
    scene_.backlight = mode;
    redraw();
}

void LcdWindow::setPageSeconds(int seconds)
{
    pages_.setInterval(seconds * 1000);
}

std::span<const LcdFare> LcdWindow::shownFares() const
{
    return scene_.mode == LcdMode::Stop ? scene_.stop.page(scene_.page) : std::span<const LcdFare>();
}

void LcdWindow::TurnPage()
{
    if (scene_.mode != LcdMode::Stop)
        return;
    scene_.page = (scene_.page + 1) % scene_.stop.pageCount();
    ++scene_.nameTurn;
    // DrawTurn works on the image already there, so that image must hold the scene before this
    // turn at the screen's present pixel ratio. Otherwise the whole face is drawn anew.
    if (isVisible() && !stale_ && face_.ratio() == devicePixelRatioF())
        update(face_.DrawTurn(scene_));
    else
        redraw();
    emit pageTurned(scene_.page);
}

// The pages turn only while there is more than one page, or more than one second name.
void LcdWindow::followPages()
{
    const bool turns = scene_.mode == LcdMode::Stop
                       && (scene_.stop.pageCount() > 1 || scene_.stop.secondNames.size() > 1);
    if (!turns)
        pages_.stop();
    else
        pages_.start(); // from the start of its time, at every new stop
}

void LcdWindow::redraw()
{
    stale_ = !isVisible();
    if (!stale_) {
        face_.setRatio(devicePixelRatioF());
        face_.Draw(scene_);
    }
    update();
}

void LcdWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void LcdWindow::paintEvent(QPaintEvent*)
{
    // The ratio can change without any change to the scene, as when the window is dragged to
    // another screen.
    if (stale_ || face_.ratio() != devicePixelRatioF()) {
        face_.setRatio(devicePixelRatioF());
        face_.Draw(scene_);
        stale_ = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, face_.image());
}

void LcdWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = board::BoardContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LcdWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drag_.press(event->globalPosition().toPoint());
}

void LcdWindow::mouseMoveEvent(QMouseEvent* event)
{
    drag_.move(event->globalPosition().toPoint());
}

void LcdWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drag_.release();
}

} // namespace tarvelo::lcd
