// version_test.cpp: the version box's text, and the board held still while the box is open.
#include "console/version_text.h"

#include "console_fixture.h"

#include "../companion/modal_driver.h"

#include <QLabel>
#include <QPushButton>

namespace tarvelo::test {
namespace {

using namespace console;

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
    EXPECT_EQ(nextDay.chopped(6), lastDay.chopped(6));
    EXPECT_TRUE(VersionText("bus7", {}, QDate(2026, 1, 1)).startsWith(QStringLiteral("型番：bus7\r\nバージョン：0.0.0\r\n")));
}

TEST_F(ConsoleTest, VersionBoxHoldsTheBoardStill)
{
    board.show();
    console->show();
    bool boardEnabled = true;
    QString shown;
    companion_test::whenModal("Call_dlg110", [&](QWidget* box) {
        boardEnabled = board.isEnabled();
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

} // namespace
} // namespace tarvelo::test
