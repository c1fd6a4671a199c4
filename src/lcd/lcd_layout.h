// lcd_layout.h: the LCD's geometry in logical pixels at 100 %, as constexpr tables the face and its tests read.
#pragma once

#include <QRect>

namespace tarvelo::lcd {

// 16:9, as the two-screen units are.
inline constexpr int kWidth = 960;
inline constexpr int kHeight = 540;

// The route and destination across the top; below it the next stop on the left, the fares on the right.
inline constexpr QRect kTopBar{0, 0, kWidth, 56};
inline constexpr QRect kStopPane{0, 56, 400, kHeight - 56};
inline constexpr QRect kFarePane{400, 56, kWidth - 400, kHeight - 56};

// In the stop pane.
inline constexpr QRect kRouteBadge{12, 8, 96, 40};
inline constexpr QRect kDestination{120, 8, 828, 40};
inline constexpr QRect kNextLabel{20, 76, 120, 44};
inline constexpr QRect kTerminusMark{150, 78, 96, 40};
inline constexpr QRect kStopName{20, 140, 360, 112};
inline constexpr QRect kSecondName{20, 264, 360, 56};
inline constexpr QRect kBoundaryMark{20, 356, 200, 52};

// In the fare pane: the legend and the page mark, then 6 × 5 cells.
inline constexpr QRect kLegend{408, 62, 400, 30};
inline constexpr QRect kPageMark{864, 62, 84, 30};
inline constexpr int kGridLeft = 408;
inline constexpr int kGridTop = 98;
inline constexpr int kColumns = 6;
inline constexpr int kCellWidth = 90;
inline constexpr int kCellHeight = 86;
inline constexpr int kCellGap = 2;
inline constexpr QRect kFareGrid{kGridLeft, kGridTop, kColumns * (kCellWidth + kCellGap) - kCellGap,
                                 5 * (kCellHeight + kCellGap) - kCellGap};

// Inside a cell, from its top-left corner.
inline constexpr QRect kTicketBand{0, 0, kCellWidth, 24};
inline constexpr QRect kCashRow{0, 28, kCellWidth, 26};
inline constexpr QRect kIcRow{0, 58, kCellWidth, 24};

// The fare digits: 5 × 7 dots, each dot this many logical pixels, a dot's width between digits.
inline constexpr int kGlyphColumns = 5;
inline constexpr int kGlyphRows = 7;
inline constexpr int kCashDot = 3;
inline constexpr int kIcDot = 3;
inline constexpr int kTicketDot = 2;

// Cell k of a page (0..29), where its top-left corner is.
constexpr QRect CellRect(int k)
{
    return {kGridLeft + (k % kColumns) * (kCellWidth + kCellGap), kGridTop + (k / kColumns) * (kCellHeight + kCellGap),
            kCellWidth, kCellHeight};
}

} // namespace tarvelo::lcd
