// plugin_cache.cpp: reads plug-in files within the size limit and keeps the few in use.
#include "companion/ticket/plugin_cache.h"

#include "common/outside_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace companion::ticket {

namespace {

struct Entry {
    qint64 size = -1;
    qint64 modified = 0;
    std::shared_ptr<const TicketPlugin> plugin;
};

// Only a handful of plug-ins are in use at once: the chosen one and those the user tries.
constexpr qsizetype kMaxEntries = 16;

} // namespace

ParseResult readPluginFile(const tarvelo::FilePath& path)
{
    tarvelo::OutsideFile file(path);
    // One byte over the limit is enough for the parser to tell a file that is too large.
    const std::optional<QByteArray> bytes = file.readHead(kMaxPluginBytes + 1);
    if (!bytes)
        return {std::nullopt, 0, QStringLiteral("cannot read %1: %2").arg(path.shown(), file.errorString())};
    return parseTicketPlugin(*bytes);
}

std::shared_ptr<const TicketPlugin> loadPlugin(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    const QFileInfo info(path);
    if (!info.isFile())
        return nullptr;
    static QHash<QString, Entry> cache;
    const qint64 size = info.size();
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    const auto found = cache.constFind(path);
    if (found != cache.cend() && found->size == size && found->modified == modified)
        return found->plugin;
    if (found == cache.cend() && cache.size() >= kMaxEntries)
        cache.clear();
    ParseResult read = readPluginFile(path);
    Entry& entry = cache[path];
    entry = {size, modified, read.plugin ? std::make_shared<const TicketPlugin>(std::move(*read.plugin)) : nullptr};
    return entry.plugin;
}

} // namespace companion::ticket
