// icongen.cpp: writes the board's window icon as the desktop's PNG icons, one per size asked for.
#include "board/board_icon.h"
#include "board/panel_face.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: icongen ICONS-FOLDER SIZE...\n"
                             "  writes ICONS-FOLDER/hicolor/SIZExSIZE/apps/tarvelo.png for each SIZE\n");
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
        if (!QDir().mkpath(folder) || !pixmap.save(folder + QStringLiteral("/tarvelo.png"), "PNG")) {
            std::fprintf(stderr, "icongen: cannot write %s/tarvelo.png\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
