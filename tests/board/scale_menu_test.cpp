// scale_menu_test.cpp: the board's right-button menu "表示倍率": its choices, the remembered one, and a failed save.
#include "board/form1.h"
#include "common/board_scale.h"
#include "common/config_folder.h"
#include "common/recording_sink.h"
#include "digit/m_degit.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <gtest/gtest.h>

#include "qstring_printer.h"

namespace tarvelo::board {
namespace {

// The configuration folder is declared before the board, so it exists when the board is built and
// outlives it. A failed assertion in SetUp skips the test body.
class ScaleMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        board.Form_Load();
        board.show();
    }

    // The submenu a right press on `target` brings up.
    QMenu* scalesAfterRightPress(QWidget* target)
    {
        // Menus left from an earlier press are deleted first, so that exactly one direct child
        // menu can be expected below. findChildren() returns a list of its own, which makes
        // deleting while looping possible.
        for (QMenu* open : board.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            delete open;
        // sendEvent() delivers at once, and a context menu event the target ignores goes on to its
        // parent. The menu has to open without blocking, since the checks below run while it is
        // still visible.
        QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(target, &press);
        const QList<QMenu*> menus = board.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        // A fatal assertion cannot be used in a function that returns a value, so failure is a
        // null pointer that callers must check.
        if (menus.size() != 1 || menus[0]->actions().isEmpty())
            return nullptr;
        EXPECT_TRUE(menus[0]->isVisible());
        EXPECT_EQ(menus[0]->actions()[0]->text(), QStringLiteral("表示倍率"));
        return menus[0]->actions()[0]->menu();
    }

    ConfigFolder config;
    Form1 board;
};

QString checkedItem(const QMenu& scales)
{
    // Returns the first checked item, or an empty string when none is checked.
    for (const QAction* item : scales.actions())
        if (item->isChecked())
            return item->text();
    return {};
}

TEST_F(ScaleMenu, OffersTheScalesWithTheNextStartNote)
{
    QMenu* scales = scalesAfterRightPress(&board);
    ASSERT_TRUE(scales);
    QStringList texts;
    for (const QAction* item : scales->actions())
        if (!item->isSeparator())
            texts << item->text();
    EXPECT_EQ(texts, QStringList({"100 %", "150 %", "200 %", "300 %", "次回の起動から適用されます"}));
    EXPECT_FALSE(scales->actions().last()->isEnabled());
    EXPECT_EQ(checkedItem(*scales), QStringLiteral("100 %"));
}

// A right press on a fare cell is one on the board: the cell has no menu of its own.
TEST_F(ScaleMenu, ChoiceIsRememberedForTheNextStart)
{
    QMenu* scales = scalesAfterRightPress(board.Degit(30));
    ASSERT_TRUE(scales);
    // Index 2 is "200 %", hence the stored 2.0. The second press builds a new menu, which must
    // already tick the choice although the board has not restarted.
    scales->actions()[2]->trigger();
    EXPECT_EQ(LoadBoardScale(), 2.0);
    scales = scalesAfterRightPress(&board);
    ASSERT_TRUE(scales);
    EXPECT_EQ(checkedItem(*scales), QStringLiteral("200 %"));
}

TEST_F(ScaleMenu, FailedSaveIsReported)
{
    RecordingSink sink;
    // Opening for writing creates the file, and fails if the folder already exists, so the
    // assertion also shows that nothing was saved before.
    QFile blocker(QFileInfo(BoardScaleSettingsPath()).absolutePath()); // a file where the folder goes
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QMenu* scales = scalesAfterRightPress(&board);
    ASSERT_TRUE(scales);
    scales->actions()[1]->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith(u"表示倍率を保存できませんでした。"));
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Warning);
}

} // namespace
} // namespace tarvelo::board
