// session_watch_test.cpp: a session checkpoint saves and runs on; the session manager's end ends the program without asking, once no wait runs.
#include "program_fixture.h"

#include "app/session_watch.h"
#include "common/ui_wait.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace tarvelo::test {
namespace {

TEST_F(ProgramTest, CheckpointSavesAndRunsOn)
{
    auto program = start();
    QSignalSpy ends(&program->console(), &console::frmCtl::shutdownConfirmed);
    program->console().PlaceAt({30, 200});
    program->SessionCheckpoint();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(ends.count(), 0);
    EXPECT_TRUE(program->console().isVisible());

    // A run that ends without a word after it (killed) still comes back as it was then.
    program.reset();
    newRun();
    program = start();
    EXPECT_EQ(program->console().pos(), QPoint(30, 200));
}

TEST_F(ProgramTest, SessionEndEndsWithoutAskingOnceNoWaitRuns)
{
    const auto program = start();
    SessionWatch session(*program);
    QSignalSpy ends(&program->console(), &console::frmCtl::shutdownConfirmed);
    {
        const UiWaitScope lampTest;
        QEvent quit(QEvent::Quit); // as the session manager's end comes
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        EXPECT_EQ(ends.count(), 0);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_TRUE(saved());
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace
} // namespace tarvelo::test
