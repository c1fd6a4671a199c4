// save_leftovers_test.cpp: a save removes the temporary files that earlier saves, killed before their rename, left beside the file.
#include "common/recording_sink.h"
#include "options/option_store.h"
#include "settings/recording_host.h"
#include "settings/settings_file.h"

#include "../board/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// Fills a folder with one settings file, two leftovers and a set of near misses, runs a single
// SaveIni, and compares the whole folder listing with what should remain. A leftover is a plain
// file named after the settings file plus a dot and six letters. Each near miss breaks one part of
// that rule, so a looser match in SaveIni would show up as a missing name.
TEST(SaveLeftovers, TheNextSaveRemovesWhatAKilledSaveLeftAndNothingElse)
{
    QTemporaryDir dir;
    RecordingSink sink;
    const QDir folder(dir.path());
    const auto write = [&](const char* name) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a settings file, complete");
    };
    write("tarvelo.in4");
    write("tarvelo.in4.QxWbZa"); // a save killed at its rename
    write("tarvelo.in4.mnOpqr");
    // Not what a save of this program leaves:
    write("tarvelo.in4.Qx3bZa");
    // One letter short of six, and the next name one letter over.
    write("tarvelo.in4.QxWbZ");
    write("tarvelo.in4.QxWbZab");
    write("tarvelo.in4.bak");
    write("other.in4.QxWbZa");
    write("xtarvelo.in4.QxWbZa");
    // A folder and, below it, a link whose names do fit the pattern: only their kind keeps them
    // from being removed.
    ASSERT_TRUE(folder.mkdir(QStringLiteral("tarvelo.in4.FolDer")));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("tarvelo.in4.Qx3bZa")),
                            folder.filePath(QStringLiteral("tarvelo.in4.LinKed"))));

    OptionStore options;
    RecordingHost host;
    SaveIni(host, options, folder.filePath(QStringLiteral("tarvelo.in4")));
    EXPECT_TRUE(sink.messages.empty());
    QStringList left = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // The default sort compares by character code, which puts capitals before small letters, so
    // the expected list has FolDer, LinKed and Qx3bZa ahead of bak.
    left.sort();
    EXPECT_EQ(left, QStringList({"other.in4.QxWbZa", "tarvelo.in4", "tarvelo.in4.FolDer", "tarvelo.in4.LinKed",
                                 "tarvelo.in4.Qx3bZa", "tarvelo.in4.QxWbZ", "tarvelo.in4.QxWbZab", "tarvelo.in4.bak",
                                 "xtarvelo.in4.QxWbZa"}));
}

} // namespace
} // namespace tarvelo
