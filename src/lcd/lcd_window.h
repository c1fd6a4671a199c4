// lcd_window.h: LcdWindow, the LCD fare display's borderless window, a FareBoard driven by the console.
#pragma once

#include "board/fare_board.h"
#include "board/window_drag.h"
#include "lcd/lcd_extra.h"
#include "lcd/lcd_face.h"

#include <QTimer>
#include <QWidget>

namespace tarvelo::lcd {

class LcdWindow final : public QWidget, public board::FareBoard {
    Q_OBJECT

public:
    explicit LcdWindow(QWidget* parent = nullptr);

    // The route's LCD data file is read here; one that does not parse is reported once, and
    // the route is shown without it.
    void RouteLoaded(const QString& folder, const QString& baseName) override;
    // The lamp test lights every part; the stop shown after it takes its place.
    void StartLampTest() override;
    void EndLampTest() override {}
    // Both panes at once: the name comes with the stop, so the name's own call has nothing to do.
    void ShowStop(const board::BoardStop& stop) override;
    void ShowStopName(const QString&) override {}
    // Blank until the next stop is shown; there is no clock to start again.
    void ClearDisplay() override;
    void ResumeDisplay() override {}
    // OFF, ON1, ON2: the whole face dimmer or brighter.
    void SetBacklight(int mode) override;

    // How long a page of fares (and a second-language name) stays before the next.
    void setPageSeconds(int seconds);
    const LcdScene& scene() const { return scene_; }
    const LcdExtra& extra() const { return extra_; }
    // The fares the page shown holds; none while blank or in the lamp test.
    std::span<const LcdFare> shownFares() const;
    // The next page, as the page timer turns it.
    void TurnPage();
    // As the window last drew itself, at its screen's pixel ratio.
    const QImage& face() const { return face_.image(); }

signals:
    void pageTurned(int page);

protected:
    // Only the console ends the program.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Draws the whole face anew where it shows; a hidden window draws when it is next painted.
    void redraw();
    void followPages();

    LcdFace face_;
    LcdScene scene_;
    LcdExtra extra_;
    QTimer pages_;
    bool stale_ = true;
    board::WindowDrag drag_{this};
};

} // namespace tarvelo::lcd
