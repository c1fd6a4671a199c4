// held_input_test.cpp: input that comes during a wait reaches its window after the wait, in order, with no further event.
#include "common/held_input.h"
#include "common/ui_wait.h"

#include "../board/qstring_printer.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// A window that notes what reaches it, and refuses to close.
class Recorder : public QWidget {
public:
    Recorder()
    {
        resize(200, 100);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
    QStringList seen;

protected:
    void mousePressEvent(QMouseEvent* e) override { note("press", e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override { note("release", e->position().toPoint()); }
    void mouseMoveEvent(QMouseEvent* e) override { note("move", e->position().toPoint()); }
    void keyPressEvent(QKeyEvent* e) override { seen << QStringLiteral("key %1").arg(e->text()); }
    void closeEvent(QCloseEvent* e) override
    {
        seen << QStringLiteral("close");
        e->ignore();
    }

private:
    void note(const char* what, QPoint at) { seen << QStringLiteral("%1 %2,%3").arg(what).arg(at.x()).arg(at.y()); }
};

// Runs what is posted, as the event loop does once the wait has returned; no input is added.
void runPosted()
{
    for (int round = 0; round < 50 && HeldInputs().waiting() > 0; ++round)
        QCoreApplication::processEvents();
}

void typeKey(QWindow* window, Qt::Key key, const QString& text, bool press)
{
    QTest::simulateEvent(window, press, key, {}, text, false);
}

} // namespace

TEST(HeldInput, ReachesItsWindowInOrderOnceTheWaitEnds)
{
    Recorder window;
    window.setMouseTracking(true);
    QWindow* handle = window.windowHandle();
    {
        const UiWaitScope wait;
        QTest::mouseClick(handle, Qt::LeftButton, {}, {10, 20});
        QTest::mouseMove(handle, {30, 30});
        QTest::mouseMove(handle, {40, 50}); // only where the mouse ended counts
        typeKey(handle, Qt::Key_A, "a", true);
        typeKey(handle, Qt::Key_A, "a", false);
        handle->close();
        QTest::mouseClick(handle, Qt::LeftButton, {}, {60, 70});
        EXPECT_TRUE(window.seen.isEmpty()) << window.seen.join(", ").toStdString();
    }
    runPosted();
    // The window system moves the mouse to a click before it presses.
    EXPECT_EQ(window.seen, QStringList({"move 10,20", "press 10,20", "release 10,20", "move 40,50", "key a", "close",
                                        "move 60,70", "press 60,70", "release 60,70"}));
    EXPECT_EQ(HeldInputs().waiting(), 0u);
}

TEST(HeldInput, InputArrivingWhileSomeWaitsItsTurnQueuesBehindIt)
{
    Recorder window;
    QWindow* handle = window.windowHandle();
    {
        const UiWaitScope wait;
        QTest::mouseClick(handle, Qt::LeftButton, {}, {10, 10});
    }
    // After the wait, before the held click's turn has come.
    typeKey(handle, Qt::Key_B, "b", true);
    runPosted();
    EXPECT_EQ(window.seen, QStringList({"press 10,10", "release 10,10", "key b"}));
}

TEST(HeldInput, InputForAWindowAModalDialogNowBlocksGoes)
{
    Recorder window;
    {
        const UiWaitScope wait;
        typeKey(window.windowHandle(), Qt::Key_Return, "\r", true);
    }
    QDialog question;
    QStringList seenWhileAsked;
    QTimer::singleShot(0, &question, [&] {
        runPosted();
        seenWhileAsked = window.seen;
        question.reject();
    });
    question.exec();
    runPosted();
    EXPECT_TRUE(seenWhileAsked.isEmpty());
    EXPECT_TRUE(window.seen.isEmpty());
    EXPECT_EQ(HeldInputs().waiting(), 0u);
}
