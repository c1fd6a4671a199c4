// save_leftovers.h: the temporary files that a save killed before its end leaves beside the settings file.
#pragma once

#include <QString>

namespace tarvelo {

// Removes what earlier saves of the file at `path` left: a save writes a temporary file beside
// it, named after it with "." and six letters, and renames that over it once complete; a
// kill in between leaves the temporary file. Only regular files named exactly so go.
void RemoveSaveLeftovers(const QString& path);

} // namespace tarvelo
