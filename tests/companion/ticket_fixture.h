// ticket_fixture.h: plug-in texts written into files, and tickets drawn into images, for the plug-in tests.
#pragma once

#include "common/device_pixels.h"
#include "common/fonts.h"
#include "companion/ticket/ticket_parser.h"
#include "companion/ticket/ticket_render.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace companion::test {

inline QString samplePath(const char* name)
{
    return QStringLiteral(TARVELO_PLUGIN_SAMPLES "/") + QString::fromLatin1(name);
}

// A plug-in that must parse; the test fails with the parser's message otherwise.
inline ticket::TicketPlugin parsed(const QByteArray& text)
{
    ticket::ParseResult r = ticket::parseTicketPlugin(text);
    EXPECT_TRUE(r.plugin) << "line " << r.line << ": " << r.error.toStdString() << "\n" << text.toStdString();
    return r.plugin ? std::move(*r.plugin) : ticket::TicketPlugin{};
}

// A plug-in's text: the [ticket] section of a ticket of that size, then rest.
inline QByteArray ticketFile(int width, int height, const QByteArray& rest)
{
    return "[ticket]\nformat = 1\nwidth = " + QByteArray::number(width) + "\nheight = " + QByteArray::number(height) +
           "\n" + rest;
}

// The values the ticket-render tool draws by default: a mid-route stop of route 25.
inline ticket::DrawArgs sampleArgs()
{
    return {QStringLiteral("市立病院前"), QStringLiteral("04-05-2024"), QStringLiteral("08:15:30"), 25, 12, 3, -1};
}

// size in logical pixels, on a grey ground that shows what the ticket leaves undrawn.
inline QImage blankImage(QSize size, qreal ratio = 1)
{
    QImage image = tarvelo::DeviceImage(size, ratio);
    image.fill(QColor(0x80, 0x80, 0x80));
    return image;
}

inline QImage drawn(const ticket::TicketPlugin& plugin, const ticket::DrawArgs& args, QSize size = {}, qreal ratio = 1)
{
    tarvelo::registerFontSubstitutions();
    QImage image = blankImage(size.isEmpty() ? QSize(plugin.header.width, plugin.header.height) : size, ratio);
    QPainter painter(&image);
    ticket::drawTicket(painter, plugin, args);
    return image;
}

// Files in a folder that goes away with the fixture.
class PluginFiles {
public:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace companion::test
