// icongen.cpp: writes the board's window icon as the desktop's PNG icons, one per size asked for, and the route editor's beside it.
#include "board/board_icon.h"
#include "board/panel_face.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <cstdio>

namespace {

// The route editor's icon: the board's, with a table sheet over its lower right quarter.
QPixmap routeEditorIcon(const QPixmap& board)
{
    QPixmap icon = board;
    QPainter p(&icon);
    const qreal s = icon.width() / icon.devicePixelRatio();
    const QRectF sheet(s * 0.45, s * 0.45, s * 0.52, s * 0.52);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max(1.0, s / 32)));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), sheet.height() / 4), QColor(0x2A, 0x6B, 0xC8));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(sheet.left(), sheet.top() + sheet.height() * i / 4), QPointF(sheet.right(), sheet.top() + sheet.height() * i / 4));
        p.drawLine(QPointF(sheet.left() + sheet.width() * i / 3, sheet.top()), QPointF(sheet.left() + sheet.width() * i / 3, sheet.bottom()));
    }
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: icongen ICONS-FOLDER SIZE...\n"
                             "  writes ICONS-FOLDER/hicolor/SIZExSIZE/apps/tarvelo.png and tarvelo-route.png for each SIZE\n");
        return 2;
    }
    // Drawn at ratio 2, so that the largest icons have pixels of their own.
    const QIcon icon = tarvelo::board::BoardIcon(tarvelo::board::DrawPanelFace(2));
    for (const QString& arg : args.mid(1)) {
        const int size = arg.toInt();
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        // Only the sizes the icon is drawn at: a scaled-up picture would be blurred.
        if (pixmap.size() != QSize(size, size)) {
            std::fprintf(stderr, "icongen: the board's icon has no %s-pixel size\n", qPrintable(arg));
            return 1;
        }
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(args[0]).arg(size);
        if (!QDir().mkpath(folder) || !pixmap.save(folder + QStringLiteral("/tarvelo.png"), "PNG")
            || !routeEditorIcon(pixmap).save(folder + QStringLiteral("/tarvelo-route.png"), "PNG")) {
            std::fprintf(stderr, "icongen: cannot write the icons in %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
