// settings_path_test.cpp: the settings file beside the executable, or in the configuration folder when that cannot be written.
#include "settings/settings_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// Checks the choice between two places for the settings file. SettingsBesideExecutable decides
// whether the program's folder may be used, and its answer is the kind of flag that
// SettingsSavePath and SettingsLoadPath take. The save path follows from the flag alone, while the
// load path also looks at which files exist. The first two tests therefore work on plain strings,
// and the fixture below makes real folders.
TEST(SettingsPath, SavedBesideTheExecutableOrInTheConfigFolder)
{
    struct Case {
        const char* executable;
        bool writable;
        const char* expected;
    };
    // Only the last suffix is replaced, so Tarvelo.Daz4.exe keeps its .Daz4, and a name without a
    // suffix just gains .in4. In the configuration folder the file keeps the executable's base
    // name.
    const Case cases[] = {
        {"/home/user/bus/tarvelo", true, "/home/user/bus/tarvelo.in4"},
        {"/home/user/bus/Tarvelo.Daz4.exe", true, "/home/user/bus/Tarvelo.Daz4.in4"},
        {"/usr/bin/tarvelo", false, "/home/user/.config/Tarvelo/tarvelo.in4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsSavePath(QString::fromUtf8(c.executable), c.writable,
                                   QStringLiteral("/home/user/.config/Tarvelo")),
                  QString::fromUtf8(c.expected))
            << c.executable;
}

TEST(SettingsPath, BesideOnlyACopyTheUserMayWriteBeside)
{
    struct Case {
        const char* folder;
        bool writable; // by the user who runs it: root may write /usr/bin
        bool beside;
    };
    // An installed folder is refused even when it can be written, with or without a closing slash.
    // The last row shows that whole paths are compared: a folder below /usr/bin is not /usr/bin
    // itself.
    const Case cases[] = {
        {"/usr/bin", true, false},
        {"/usr/bin/", true, false},
        {"/opt/tarvelo/bin", true, false},
        {"/usr/bin", false, false},
        {"/home/user/bus", true, true},
        {"/home/user/bus", false, false},
        {"/usr/bin/tarvelo-copy", true, true},
    };
    const QStringList installed = {QStringLiteral("/opt/tarvelo/bin"), QStringLiteral("/usr/bin")};
    for (const Case& c : cases)
        EXPECT_EQ(SettingsBesideExecutable(QString::fromUtf8(c.folder), c.writable, installed), c.beside)
            << c.folder << (c.writable ? " writable" : "");
    EXPECT_TRUE(InstalledProgramFolders().contains(QStringLiteral("/usr/bin")));
}

// An installed program: its folder cannot be written, the configuration folder can.
class InstalledSettingsPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("config")));
    }
    QString at(const char* name) const { return root.filePath(QString::fromUtf8(name)); }
    void touch(const char* name) const
    {
        QFile file(at(name));
        // Opening for writing creates an empty file, which is enough because only its existence
        // counts here.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The false says that the program's folder cannot be written; the real folder's permissions
    // are not changed.
    QString loadPath() const { return SettingsLoadPath(at("bin/tarvelo"), false, at("config")); }

    QTemporaryDir root;
};

TEST_F(InstalledSettingsPath, LoadsTheConfigFolderFileWhenThereIsOne)
{
    // Both files exist, so the result shows which one takes precedence.
    touch("bin/tarvelo.in4");
    touch("config/tarvelo.in4");
    EXPECT_EQ(loadPath(), at("config/tarvelo.in4"));
}

TEST_F(InstalledSettingsPath, LoadsAFileBesideTheProgramOtherwise)
{
    touch("bin/tarvelo.in4");
    EXPECT_EQ(loadPath(), at("bin/tarvelo.in4"));
    // Loading and saving differ here: the settings are read beside the program once, and the next
    // save goes to the configuration folder, whose file is then the one loaded.
    EXPECT_EQ(SettingsSavePath(at("bin/tarvelo"), false, at("config")), at("config/tarvelo.in4"));
}

TEST_F(InstalledSettingsPath, AWritableFolderIsReadAndWrittenBesideTheProgram)
{
    touch("config/tarvelo.in4");
    // The path beside the program is returned although no file is there, and the one in the
    // configuration folder is passed over.
    EXPECT_EQ(SettingsLoadPath(at("bin/tarvelo"), true, at("config")), at("bin/tarvelo.in4"));
}

} // namespace
} // namespace tarvelo
