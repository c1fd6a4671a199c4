// form1.h: the fare board window, its fare cells, ticket-number labels, clock and panel picture.
#pragma once

#include "board/window_drag.h"
#include "common/colour.h"
#include "stopname/chimei_ctl.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <array>

class M_Degit;

namespace tarvelo::board {

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // The board's start-up, run before it first appears; later steps join it here.
    void Form_Load();

    // Every fare cell in the second typeface, showing only its unlit pattern.
    void InitFareCells();
    // The board and all three backlight holders take the built-in panel picture.
    void SetupPanelPicture();
    // Writes the ticket-number labels for a numbering style; any non-zero pad pads.
    void SeirikenNumSet(int style, int pad);
    // Moves the board to the top-left corner of the primary screen's available area.
    void PlaceAtTopLeft();
    // Clips the window to its rounded outline; the window system keeps the region.
    void SetWindowRegion();
    // The clock tick: hours and minutes of the given time into the two clock cells.
    void Timer1_Timer(const QTime& now = QTime::currentTime());
    // A double-click on fare cell k: its digit settings dialog, the answer given to all 84 cells.
    void Degit_DblClick(int k);
    // The window kept disabled while the digit settings dialog is open: the console.
    void setConsoleWindow(QWidget* console) { console_ = console; }

    // The picture painted as the board's background, drawn at its logical size from the
    // top-left corner (a user's picture: one pixel per logical pixel).
    const QImage& PanelPicture() const { return panel_; }
    void SetPanelPicture(const QImage& picture);
    // The text colour of the ticket-number labels 1..84, as each backlight mode sets it.
    void SetSeiriNumColour(Colour colour);

    M_Degit* Degit(int k) const { return degit_.at(k); }             // 0 is the hidden template
    QLabel* lblSeiriNum(int k) const { return lblSeiriNum_.at(k); }  // 0 is the hidden template
    M_Degit* TimeDegit(int i) const { return timeDegit_.at(i); }     // 0 hours, 1 minutes
    QImage& imgRes(int i) { return imgRes_.at(i); }                  // OFF, ON1, ON2
    QTimer& Timer1() { return timer1_; }
    // The stop-name strip; hidden on this board, but kept up to date at every stop.
    ChimeiCtl_B* ChimeiCtl() const { return chimeiCtl_; }

protected:
    // The board has no way out of its own: only the console ends the program, after asking.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The right button's menu: the scale the program starts at.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createCells();
    void createLabels();
    void fitBuiltInPanel();

    std::array<M_Degit*, 85> degit_{};
    // Guarded, so that numbering the labels notices one that has gone instead of crashing.
    std::array<QPointer<QLabel>, 85> lblSeiriNum_;
    std::array<M_Degit*, 2> timeDegit_{};
    std::array<QImage, 3> imgRes_;
    ChimeiCtl_B* chimeiCtl_ = nullptr;
    QPointer<QWidget> console_;
    QTimer timer1_;
    QImage panel_;
    QImage builtInPanel_; // as last drawn, to be told apart from a user's picture
    WindowDrag drag_{this};
};

} // namespace tarvelo::board
