// version_test.cpp: the console's extras: the version box and the settings button, each over still windows.
#include "console/version_text.h"

#include "console_fixture.h"
#include "options/frm_option.h"
#include "stopname/chimei_ctl.h"

#include "../companion/modal_driver.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace tarvelo::test {
namespace {

using namespace console;

// Checks the version text as a plain string, then the two console buttons that open a modal
// window. Both button tests arrange a handler first and then click, because the click returns only
// after the modal window has closed. The handler records which windows are enabled meanwhile and
// closes the dialog; the checks after the click confirm that they are enabled again.
TEST(VersionText, FiveLinesEndingInTheCurrentYear)
{
    const QString lastDay = VersionText("tarvelo", {1, 2, 30}, QDate(2026, 12, 31));
    const QStringList lines = lastDay.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6); // five lines, each ended by CR LF
    EXPECT_EQ(lines[0], QStringLiteral("型番：tarvelo"));
    EXPECT_EQ(lines[1], QStringLiteral("バージョン：1.2.30"));
    EXPECT_EQ(lines[2], "");
    EXPECT_FALSE(lines[3].isEmpty());
    EXPECT_TRUE(lines[4].endsWith("-2026")) << lines[4].toStdString();
    EXPECT_EQ(lines[5], "");
    const QString nextDay = VersionText("tarvelo", {1, 2, 30}, QDate(2027, 1, 1));
    EXPECT_TRUE(nextDay.endsWith("-2027\r\n"));
    // Six characters are the four-digit year and CR LF, so everything before the year must be the
    // same on both dates.
    EXPECT_EQ(nextDay.chopped(6), lastDay.chopped(6));
    EXPECT_TRUE(VersionText("bus7", {}, QDate(2026, 1, 1)).startsWith(QStringLiteral("型番：bus7\r\nバージョン：0.0.0\r\n")));
}

TEST_F(ConsoleTest, VersionBoxHoldsTheBoardStill)
{
    board.show();
    console->show();
    // Starts as true, so the check after the click fails if the handler never runs.
    bool boardEnabled = true;
    QString shown;
    companion_test::whenModal("Call_dlg110", [&](QWidget* box) {
        boardEnabled = board.isEnabled();
        // The text is copied here, while the box is still open.
        shown = box->findChild<QLabel*>("text")->text();
        companion_test::press(box, true);
    });
    QTest::mouseClick(console->Command8(), Qt::LeftButton);
    EXPECT_FALSE(boardEnabled);
    EXPECT_TRUE(board.isEnabled());
    EXPECT_TRUE(console->isEnabled());
    // The project's version as the build states it.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("型番：console_tests\nバージョン：") + PROJECT_VERSION_TEXT + "\n"))
        << shown.toStdString();
}

TEST_F(ConsoleTest, SettingsButtonShowsTheOptionsOverStillWindowsThenRedrawsTheStopName)
{
    frmOption options(Options(), board, {[this](int m) { return console->backlightMode() == m; },
                                         [this](qint16 m) { console->Option4_Click(m); }});
    // The console asks this function for the dialog; the object itself stays owned by the test.
    console->setOptionsDialog([&options] { return &options; });
    writeRoute("7.hy3", 4);
    ASSERT_EQ(console->SetRoute("7", "2"), console::OpResult::Done);
    board.ChimeiCtl()->SetChimei(QString()); // so that only the redraw can bring the name back
    board.show();
    console->show();
    bool boardEnabled = true;
    bool consoleEnabled = true;
    companion_test::whenModal("frmOption", [&](QWidget* dialog) {
        boardEnabled = board.isEnabled();
        consoleEnabled = console->isEnabled();
        // This is the dialog's own Command4, which closes it, not the console's button of the same
        // name clicked below.
        dialog->findChild<QAbstractButton*>("Command4")->click();
    });
    ASSERT_TRUE(console->Command4()->isEnabled());
    QTest::mouseClick(console->Command4(), Qt::LeftButton);
    EXPECT_FALSE(boardEnabled);
    EXPECT_FALSE(consoleEnabled);
    EXPECT_TRUE(board.isEnabled());
    EXPECT_TRUE(console->isEnabled());
    EXPECT_FALSE(options.isVisible());

    // The strip shows the current stop's name again: what it shows now, it shows for "停2".
    const QImage shown = board.ChimeiCtl()->stripImage();
    // The image was taken first because these calls redraw the strip. A blank strip must look
    // different, or the final comparison would also pass for a strip that draws nothing.
    board.ChimeiCtl()->SetChimei(QString());
    EXPECT_NE(shown, board.ChimeiCtl()->stripImage());
    board.ChimeiCtl()->SetChimei(QStringLiteral("停2"));
    EXPECT_EQ(shown, board.ChimeiCtl()->stripImage());
}

} // namespace
} // namespace tarvelo::test
