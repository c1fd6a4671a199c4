// board_kind_test.cpp: the board kind and page time on the right-button menu, chosen at once and kept in display.ini.
#include "board/board_kind.h"
#include "board/scale_menu.h"
#include "common/board_scale.h"
#include "common/config_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "qstring_printer.h"

namespace tarvelo::board {
namespace {

// Gives each test a display.ini of its own and starts from the LED board and the default page
// time. The choice lives in one object shared by the process, so it is put back after the test as
// well.
class BoardKindMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        BoardChoice::instance().setStart(BoardKind::Led, kDefaultPageSeconds);
    }
    void TearDown() override { BoardChoice::instance().setStart(BoardKind::Led, kDefaultPageSeconds); }

    // Gives null when no item has the title, and also when the item found opens no submenu.
    QMenu* submenu(QMenu& menu, const QString& title)
    {
        for (QAction* item : menu.actions()) {
            if (item->text() == title)
                return item->menu();
        }
        return nullptr;
    }

    // Gives the first ticked item's text, or an empty string when none is ticked.
    static QString checked(const QMenu& menu)
    {
        for (const QAction* item : menu.actions()) {
            if (item->isChecked())
                return item->text();
        }
        return {};
    }

    // Opening with WriteOnly empties the file first, so each call replaces the whole text and no
    // key from an earlier case remains.
    static void writeIni(const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(BoardScaleSettingsPath()).absolutePath());
        QFile file(BoardScaleSettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    ConfigFolder config;
    QWidget parent;
};

TEST_F(BoardKindMenu, OffersKindsAndPageTimes)
{
    std::unique_ptr<QMenu> menu(BoardContextMenu(&parent));
    QStringList titles;
    for (const QAction* item : menu->actions())
        titles << item->text();
    EXPECT_EQ(titles, QStringList({"表示倍率", "表示器", "ページ切替時間 (液晶)"}));
    QMenu* kinds = submenu(*menu, "表示器");
    ASSERT_TRUE(kinds);
    EXPECT_EQ(kinds->actions().size(), 2);
    EXPECT_EQ(kinds->actions()[0]->text(), QStringLiteral("LED (セグメント)"));
    EXPECT_EQ(kinds->actions()[1]->text(), QStringLiteral("液晶 (LCD)"));
    EXPECT_EQ(checked(*kinds), QStringLiteral("LED (セグメント)"));
    QMenu* pages = submenu(*menu, "ページ切替時間 (液晶)");
    ASSERT_TRUE(pages);
    EXPECT_EQ(checked(*pages), QStringLiteral("5 秒"));
}

// Follows a choice along its three ways: the signal for the running program, the file for the next
// start, and the ticks of a menu built later.
TEST_F(BoardKindMenu, ChoiceAppliesAtOnceAndIsKept)
{
    QSignalSpy kinds(&BoardChoice::instance(), &BoardChoice::kindChosen);
    QSignalSpy pages(&BoardChoice::instance(), &BoardChoice::pageSecondsChosen);
    {
        std::unique_ptr<QMenu> menu(BoardContextMenu(&parent));
        submenu(*menu, "表示器")->actions()[1]->trigger();
        // The third page time is 8 seconds, which differs from the default of 5, so the signal and
        // the file cannot pass by holding the default.
        submenu(*menu, "ページ切替時間 (液晶)")->actions()[2]->trigger();
    }
    ASSERT_EQ(kinds.size(), 1);
    EXPECT_EQ(kinds[0][0].value<BoardKind>(), BoardKind::Lcd);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0][0].toInt(), 8);
    EXPECT_EQ(LoadBoardKind(), BoardKind::Lcd);
    EXPECT_EQ(LoadPageSeconds(), 8);
    // The scale beside them is left as it was.
    EXPECT_EQ(LoadBoardScale(), 1.0);

    // The first menu is gone by now; the ticks of this new one must come from the choice in force.
    std::unique_ptr<QMenu> again(BoardContextMenu(&parent));
    EXPECT_EQ(checked(*submenu(*again, "表示器")), QStringLiteral("液晶 (LCD)"));
    EXPECT_EQ(checked(*submenu(*again, "ページ切替時間 (液晶)")), QStringLiteral("8 秒"));
    // Choosing what is in force says nothing.
    submenu(*again, "表示器")->actions()[1]->trigger();
    // Still 1: triggering the kind already in force must not emit the signal again.
    EXPECT_EQ(kinds.size(), 1);
}

// Wrong values give the defaults instead of an error. Names are matched by case, so "LCD" reads as
// Led, and a number is not enough for a page time: 4 reads as 5, while 10 is taken.
TEST_F(BoardKindMenu, WhatTheFileHoldsWronglyReadsAsTheDefaults)
{
    struct Case {
        const char* ini;
        BoardKind kind;
        int seconds;
    };
    const Case cases[] = {
        {"", BoardKind::Led, 5},
        {"[board]\nkind=lcd\npageSeconds=10\n", BoardKind::Lcd, 10},
        {"[board]\nkind=LCD\npageSeconds=4\n", BoardKind::Led, 5},
        {"[board]\nkind=\npageSeconds=x\n", BoardKind::Led, 5},
    };
    for (const Case& c : cases) {
        writeIni(c.ini);
        EXPECT_EQ(LoadBoardKind(), c.kind) << c.ini;
        EXPECT_EQ(LoadPageSeconds(), c.seconds) << c.ini;
    }
    EXPECT_EQ(BoardKindFromName("led"), BoardKind::Led);
    EXPECT_EQ(BoardKindFromName("lcd"), BoardKind::Lcd);
    // An unknown name gives no kind at all here; falling back to Led happens in LoadBoardKind.
    EXPECT_EQ(BoardKindFromName("segment"), std::nullopt);
}

} // namespace
} // namespace tarvelo::board
