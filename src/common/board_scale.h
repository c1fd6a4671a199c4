// board_scale.h: the scale the whole program is drawn at, the board menu's choices and where the choice is kept.
#pragma once

#include <QString>

namespace tarvelo {

// A scale multiplies the desktop's own scaling; 1 is the size the desktop gives.
inline constexpr double kMinBoardScale = 0.5;
inline constexpr double kMaxBoardScale = 4.0;

bool IsBoardScale(double scale);
// "from 0.5 to 4", for the messages that refuse another scale.
QString BoardScaleRange();

struct BoardScaleChoice {
    double scale;
    const char16_t* caption;
};
inline constexpr BoardScaleChoice kBoardScaleChoices[] = {
    {1.0, u"100 %"}, {1.5, u"150 %"}, {2.0, u"200 %"}, {3.0, u"300 %"}};

// A small INI file in the user's configuration folder, beside the voice settings (the settings
// file beside the program has a fixed layout with no room for it).
QString BoardScaleSettingsPath();

// The remembered scale; 1 when none is remembered or the file holds no scale.
double LoadBoardScale();
// False when the file could not be written.
bool SaveBoardScale(double scale);

} // namespace tarvelo
