// plugin_cache.h: ticket plug-in files read once and kept by path, size and modification time.
#pragma once

#include "common/file_path.h"
#include "companion/ticket/ticket_parser.h"
#include "companion/ticket/ticket_plugin.h"

#include <QString>
#include <memory>

namespace companion::ticket {

// Reads and parses the file, saying what is wrong when it is not a valid plug-in (or no regular file).
ParseResult readPluginFile(const tarvelo::FilePath& path);

// The plug-in at path, or nullptr when the path is empty or names no valid plug-in. A file
// is read again only when its size or modification time has changed, so that drawing the
// ticket at every stop costs no file reading; a file found invalid stays refused until it changes.
std::shared_ptr<const TicketPlugin> loadPlugin(const QString& path);

} // namespace companion::ticket
