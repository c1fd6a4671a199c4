// board_scale_test.cpp: the remembered scale in the configuration folder, and what a damaged file gives.
#include "common/board_scale.h"
#include "common/config_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

class BoardScale : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(config.isValid()); }
    static void writeFile(const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(BoardScaleSettingsPath()).absolutePath());
        QFile file(BoardScaleSettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    ConfigFolder config;
};

TEST_F(BoardScale, ChoicesSurviveTheNextStart)
{
    EXPECT_EQ(LoadBoardScale(), 1.0) << "nothing remembered yet";
    for (const BoardScaleChoice& choice : kBoardScaleChoices) {
        ASSERT_TRUE(SaveBoardScale(choice.scale));
        EXPECT_EQ(LoadBoardScale(), choice.scale);
    }
    EXPECT_TRUE(BoardScaleSettingsPath().endsWith(u"/display.ini"));
}

TEST_F(BoardScale, DamagedFilesGiveTheDesktopsSize)
{
    for (const char* text :
         {"[board]\nscale=abc\n", "[board]\nscale=9\n", "[board]\nscale=0.1\n", "\xff\xfe garbage"}) {
        writeFile(text);
        EXPECT_EQ(LoadBoardScale(), 1.0) << text;
    }
    writeFile("[board]\nscale=2.5\n"); // written by hand, within range
    EXPECT_EQ(LoadBoardScale(), 2.5);
}

TEST_F(BoardScale, UnwritableFolderIsReported)
{
    // A file where the folder should be: the folder cannot be made.
    const QString folder = QFileInfo(BoardScaleSettingsPath()).absolutePath();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SaveBoardScale(2));
}

} // namespace
} // namespace tarvelo
