// settings_file.h: SaveIni and LoadIni, the settings file written at shutdown and read at start-up.
#pragma once

#include "options/option_store.h"
#include "settings/settings_host.h"

#include <QString>

namespace tarvelo {

// Captures the fare cells' digit settings, the options, the console and the board, and
// writes the file whole or not at all: a failed save leaves the previous file as it was
// and shows the save message. What earlier saves killed midway left beside it goes.
void SaveIni(SettingsHost& host, OptionStore& options, const QString& path);

// Reads the file and restores, in order: the fare cells, the clock cells, the strip, the
// options, the console, the board, and applies the options. A missing file changes
// nothing and shows nothing; any other failure shows the load message and stops there,
// keeping what was restored before it.
void LoadIni(SettingsHost& host, OptionStore& options, const QString& path);

} // namespace tarvelo
