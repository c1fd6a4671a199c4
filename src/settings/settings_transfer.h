// settings_transfer.h: moving values between the settings image and the options store, the console and the board.
#pragma once

#include "options/option_store.h"
#include "settings/settings_failure.h"
#include "settings/settings_host.h"
#include "settings/settings_image.h"

#include <optional>

namespace tarvelo {

// Window edges are kept in 1/1440 inch, 15 units to a pixel.
inline constexpr int kTwipsPerPixel = 15;
qint32 TwipsFromPixels(int pixels);
int PixelsFromTwips(qint32 twips);

// Blocks 1 to 6.
void GetOptionInfo(const OptionStore& options, SettingsImage& image);
// Restores blocks 1 to 6 in the dialog's order (not the file's), re-applying the console's
// backlight after the panel options, the preview cell's colours after the cell colours and
// the plug-in last. Stops at the first value a control refuses; what came before stays.
std::optional<SettingsFailure> SetOptionInfo(const SettingsImage& image, OptionStore& options, SettingsHost& host);

// Block 7.
void GetCtrlDataInfo(const SettingsHost& host, SettingsImage& image);
std::optional<SettingsFailure> SetCtrlDataInfo(const SettingsImage& image, SettingsHost& host);

// Block 8. Positions are restored as stored, whatever the screen's size.
void GetFormInfo(const SettingsHost& host, SettingsImage& image);
void SetFormInfo(const SettingsImage& image, SettingsHost& host);

} // namespace tarvelo
