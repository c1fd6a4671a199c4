// board_layout.h: where the board's fare cells, labels, clock and strip sit, in client pixels.
// The built-in panel picture is drawn from these same tables, so the two always line up.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvelo::board {

inline constexpr int kBoardWidth = 737;
inline constexpr int kBoardHeight = 307;
inline constexpr int kPanelWidth = 736;
inline constexpr int kPanelHeight = 307;

inline constexpr int kColumns = 12;
inline constexpr int kRows = 7;
inline constexpr int kCellCount = kColumns * kRows;

inline constexpr QSize kCellSize{52, 20};
inline constexpr QSize kLabelSize{52, 16};
inline constexpr QSize kClockCellSize{26, 20};
inline constexpr QSize kChimeiSize{35, 192};

struct Column {
    int cellX;
    int labelX;
};
struct Row {
    int cellY;
    int labelY;
};

// The labels of a few columns sit one pixel off their cells; that is how the board is laid out.
inline constexpr Column kColumnTable[kColumns] = {
    {26, 26}, {84, 84}, {141, 141}, {199, 199}, {257, 256}, {314, 314},
    {372, 371}, {430, 429}, {487, 486}, {544, 544}, {602, 602}, {660, 661},
};
inline constexpr Row kRowTable[kRows] = {
    {40, 25}, {78, 63}, {115, 100}, {151, 136}, {189, 174}, {225, 211}, {263, 248},
};

// The templates of the two arrays (element 0) and the clock cells, all hidden.
inline constexpr QPoint kDegitTemplatePos{140, 2};
inline constexpr QPoint kLabelTemplatePos{79, 3};
inline constexpr QPoint kTimeDegitPos[2] = {{363, 2}, {390, 2}};
inline constexpr QPoint kChimeiPos{28, 285};

// Cell k (1..84) runs left to right, then top to bottom.
constexpr QRect cellRect(int k)
{
    const int c = (k - 1) % kColumns;
    const int r = (k - 1) / kColumns;
    return QRect(QPoint(kColumnTable[c].cellX, kRowTable[r].cellY), kCellSize);
}

constexpr QRect labelRect(int k)
{
    const int c = (k - 1) % kColumns;
    const int r = (k - 1) / kColumns;
    return QRect(QPoint(kColumnTable[c].labelX, kRowTable[r].labelY), kLabelSize);
}

} // namespace tarvelo::board
