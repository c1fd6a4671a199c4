// recording_host.h: a settings host for tests that keeps the windows' state and records every restore call in order.
#pragma once

#include "settings/settings_host.h"

#include <QStringList>
#include <array>

namespace tarvelo {

// Stands in for the windows on both sides of a settings test: SaveIni reads its state through the
// const getters, and LoadIni writes it back through the setters. Most setters store their argument
// where the matching getter or a public field shows it, then append a line to the shared calls
// list. Tests therefore check the restored values in the fields and the order of restoring in
// calls. The list is not cleared between loads, so a test that compares it whole needs a host of
// its own.
class RecordingHost final : public SettingsHost {
public:
    std::array<DegitCellInfo, kFareCellCount> cellInfo{};
    std::array<CellColours, kFareCellCount> cellColours{};
    CellColours clockColours, previewColours;
    Colour stripBack = 0, stripFore = 0;
    QPoint board;
    ConsoleState console;
    qint16 backlight = 0;
    QStringList calls; // one line per restore call, with its arguments

    // Cells are numbered from 1, so cell 1 is at index 0 and cell 84 at index 83. The index is not
    // checked, and cell 0 would wrap to a huge one.
    DegitCellInfo fareCellInfo(int cell) const override { return cellInfo[size_t(cell - 1)]; }
    void restoreFareCell(int cell, const DegitCellInfo& info, const CellColours& colours) override
    {
        cellInfo[size_t(cell - 1)] = info;
        cellColours[size_t(cell - 1)] = colours;
        // Only the first and last cells are logged, so a full load adds two lines instead of 84.
        // The values of the cells between can still be checked in cellInfo and cellColours.
        if (cell == 1 || cell == kFareCellCount)
            calls << QStringLiteral("restoreFareCell %1").arg(cell);
    }
    void setClockColours(const CellColours& colours) override
    {
        clockColours = colours;
        calls << QStringLiteral("setClockColours");
    }
    void setStripColours(Colour back, Colour fore) override
    {
        stripBack = back;
        stripFore = fore;
        calls << QStringLiteral("setStripColours");
    }
    QPoint boardPosition() const override { return board; }
    void setBoardPosition(QPoint topLeft) override
    {
        board = topLeft;
        calls << QStringLiteral("setBoardPosition %1,%2").arg(topLeft.x()).arg(topLeft.y());
    }
    ConsoleState consoleState() const override { return console; }
    void setConsolePosition(QPoint topLeft) override
    {
        console.position = topLeft;
        calls << QStringLiteral("setConsolePosition %1,%2").arg(topLeft.x()).arg(topLeft.y());
    }
    void setScrollValue(int bar, qint16 value) override
    {
        console.HScroll1[size_t(bar)] = value;
        calls << QStringLiteral("setScrollValue %1 %2").arg(bar).arg(value);
    }
    void setConsoleCheck4(qint16 state) override
    {
        console.Check4 = state;
        calls << QStringLiteral("setConsoleCheck4 %1").arg(state);
    }
    void setConsoleCheck2(qint16 state) override
    {
        console.Check2 = state;
        calls << QStringLiteral("setConsoleCheck2 %1").arg(state);
    }
    void Frame1_DblClick(qint16 index) override
    {
        console.HiddenFrame = index;
        calls << QStringLiteral("Frame1_DblClick %1").arg(index);
    }
    qint16 backlightMode() const override { return backlight; }
    // Logs the mode without storing it, so backlightMode() keeps returning what the test put in
    // backlight.
    void Option4_Click(qint16 mode) override { calls << QStringLiteral("Option4_Click %1").arg(mode); }
    void setPreviewColours(const CellColours& colours) override
    {
        previewColours = colours;
        calls << QStringLiteral("setPreviewColours");
    }
    qint32 SetPlgin(const QString& path) override
    {
        calls << QStringLiteral("SetPlgin ") + path;
        return 0;
    }
    void SetProp() override { calls << QStringLiteral("SetProp"); }
};

} // namespace tarvelo
