// ticket_parser.h: reads a ticket plug-in file's text into a TicketPlugin, refusing anything it does not fully understand.
#pragma once

#include "companion/ticket/ticket_plugin.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace companion::ticket {

// Larger files are refused before they are read; a ticket needs a few kilobytes.
constexpr qsizetype kMaxPluginBytes = 256 * 1024;
constexpr size_t kMaxElements = 1000;
constexpr size_t kMaxCompanies = 100;

struct ParseResult {
    std::optional<TicketPlugin> plugin;
    int line = 0;  // where the fault is, 0 for the file as a whole
    QString error; // what is wrong, for people writing plug-ins
};

// bytes are UTF-8, or CP932 when they are not valid UTF-8.
ParseResult parseTicketPlugin(const QByteArray& bytes);

} // namespace companion::ticket
