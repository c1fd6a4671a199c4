// main.cpp: stopname-shot, stop-name strips side by side in a small window (long names mid-scroll), saved as PNG.
#include "stopname/chimei_ctl.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: stopname-shot OUT.png [rise-ms [name ...]]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // How far into its rise a long name is shown, past its start wait.
    const qint64 riseMs = argc > 2 ? QByteArray(argv[2]).toLongLong() : 6000;
    QStringList names;
    for (int i = 3; i < argc; ++i)
        names.append(QString::fromLocal8Bit(argv[i]));
    if (names.isEmpty())
        names = {QStringLiteral("駅前"), QStringLiteral("市立総合病院前バスターミナル")};

    constexpr int kMargin = 8;
    constexpr int kGap = 12;
    constexpr tarvelo::Colour kPanel = 0x202020;
    QWidget window;
    window.setWindowTitle(QStringLiteral("ChimeiCtl_B"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, tarvelo::toQColor(kPanel));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(2 * kMargin + int(names.size()) * (35 + kGap) - kGap, 2 * kMargin + 192);

    qint64 now = 0;
    for (int i = 0; i < names.size(); ++i) {
        // Set up as the board sets up its strip.
        auto* ctl = new tarvelo::ChimeiCtl_B(&window);
        ctl->setGeometry(kMargin + i * (35 + kGap), kMargin, 35, 192);
        ctl->applyStored({.ForeColor = 0x80C0FF, .Appearance = 0});
        ctl->setClock([&now] { return now; });
        ctl->setBackColor(kPanel);
        ctl->SetChimei(names[i]);
    }
    window.show();
    now = 1500 + riseMs;
    QTimer::singleShot(300, [&] {
        if (!window.grab().save(out))
            std::fprintf(stderr, "stopname-shot: cannot write %s\n", argv[1]);
        app.quit();
    });
    return app.exec();
}
