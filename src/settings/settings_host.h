// settings_host.h: what saving and loading the settings need from the board, the console and the options dialog.
#pragma once

#include "common/colour.h"
#include "settings/settings_image.h"

#include <QPoint>
#include <QString>
#include <array>

namespace tarvelo {

struct CellColours {
    Colour BackColor = 0;
    Colour BaseForeColor = 0;  // unlit segments
    Colour DegitForeColor = 0; // lit segments
};

// The console as it stands; its position in pixels.
struct ConsoleState {
    QPoint position;
    std::array<qint32, 2> HScroll1{1, 0};
    qint16 HiddenFrame = 0;
    qint16 Check2 = 0;
    qint16 Check4 = 0;
};

// The windows' side of the settings. Every restore operation has the effects of the same
// change made by the user (value labels, strip speed, preview panel width …); the values
// arrive already checked against the controls' ranges.
class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    // Board: fare cells 1..84, the two clock cells, the stop-name strip, the window.
    virtual DegitCellInfo fareCellInfo(int cell) const = 0;
    // Sets ZeroMode, Shift, FillZero, then BackColor, BaseForeColor, DegitForeColor, then
    // the value " " so that the cell shows its unlit pattern.
    virtual void restoreFareCell(int cell, const DegitCellInfo& info, const CellColours& colours) = 0;
    virtual void setClockColours(const CellColours& colours) = 0;
    virtual void setStripColours(Colour back, Colour fore) = 0;
    virtual QPoint boardPosition() const = 0;
    virtual void setBoardPosition(QPoint topLeft) = 0;

    // Console.
    virtual ConsoleState consoleState() const = 0;
    virtual void setConsolePosition(QPoint topLeft) = 0;
    virtual void setScrollValue(int bar, qint16 value) = 0; // HScroll1(bar)
    virtual void setConsoleCheck4(qint16 state) = 0;        // opens or closes the preview panel
    virtual void setConsoleCheck2(qint16 state) = 0;
    virtual void Frame1_DblClick(qint16 index) = 0;         // sends entry frame index behind the other
    virtual qint16 backlightMode() const = 0;               // 0 OFF, 1 ON1, 2 ON2: the console's Option4
    virtual void Option4_Click(qint16 mode) = 0;

    // Options dialog.
    virtual void setPreviewColours(const CellColours& colours) = 0; // M_Degit1
    virtual qint32 SetPlgin(const QString& path) = 0;
    virtual void SetProp() = 0;
};

} // namespace tarvelo
