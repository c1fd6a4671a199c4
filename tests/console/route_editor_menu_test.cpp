// route_editor_menu_test.cpp: the console's right-button menu offers the route editor on the route last set, and only once one was.
#include "console_fixture.h"
#include "console/route_editor_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace tarvelo::test {
namespace {

class RouteEditorMenu : public ConsoleTest {
protected:
    // The menu a right-button press on the console's background pops up.
    QAction* editEntry()
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), console->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(console.get(), &event);
        auto* menu = console->findChild<QMenu*>(QStringLiteral("ConsoleMenu"));
        return menu ? menu->findChild<QAction*>(QStringLiteral("ConsoleMenuEditRoute")) : nullptr;
    }
};

TEST_F(RouteEditorMenu, OpensTheRouteLastSet)
{
    QAction* before = editEntry();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->text(), QStringLiteral("路線データを編集..."));
    EXPECT_FALSE(before->isEnabled()) << "no route set yet";
    before->parent()->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    writeRoute(QStringLiteral("12.hy3"), 3);
    ASSERT_EQ(console->SetRoute(QStringLiteral("00012"), QString()), console::OpResult::Done);
    EXPECT_EQ(console->LastRouteFile(), QDir(dir.path()).filePath(QStringLiteral("12.hy3")));
    // A refused route leaves the one last set.
    EXPECT_EQ(console->SetRoute(QStringLiteral("13"), QString()), console::OpResult::Failed);
    EXPECT_EQ(console->LastRouteFile(), QDir(dir.path()).filePath(QStringLiteral("12.hy3")));
    QAction* after = editEntry();
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->isEnabled());
    EXPECT_EQ(QFileInfo(console::RouteEditorProgram()).fileName(), QStringLiteral("tarvelo-route"));
}

} // namespace
} // namespace tarvelo::test
