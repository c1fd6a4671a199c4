// option_pickers.h: the companion library's pickers as the options dialog calls them, and opening a folder in the file browser.
#pragma once

#include "options/option_layout.h"
#include "options/option_store.h"

#include <QString>

class QWidget;

namespace tarvelo {

// The folder picker, opened without a preset folder; the chosen folder, empty when cancelled.
QString GetPathString(QWidget* owner);

// The sound, panel picture or plug-in picker (kind Sound, Picture or Plugin) with its filter
// and title; the chosen file, empty when cancelled.
QString PickFile(QWidget* owner, PickerKind kind);

// The colour picker, starting from `colour`, with the custom colours it remembers. When the
// user confirms, returns true with `colour` and `custColors` updated; otherwise changes nothing.
bool PickColour(QWidget* owner, Colour& colour, OptionStore::CustColorSet& custColors);

// Opens the folder in the file browser; an empty or unusable path, or a browser that fails,
// is passed over without a word.
void OpenFolder(const QString& path);

} // namespace tarvelo
