// test_main.cpp: every test binary runs inside a QApplication, offscreen unless told otherwise, with
// a home folder of its own.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // CTest runs every case in a process of its own, many side by side: each gets its own home and
    // configuration folders, so that no two share a settings file and none touches the user's.
    // The caches (fontconfig's among them) stay where they were.
    const QByteArray cache = qEnvironmentVariableIsSet("XDG_CACHE_HOME") ? qgetenv("XDG_CACHE_HOME")
                                                                         : QFile::encodeName(QDir::homePath() + QStringLiteral("/.cache"));
    QTemporaryDir home;
    if (home.isValid()) {
        qputenv("XDG_CACHE_HOME", cache);
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
