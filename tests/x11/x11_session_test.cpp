// x11_session_test.cpp: the real program under an X server and a window manager, driven by real X events, read back from screenshots.
#include "x11_session.h"

namespace tarvelo::test {
namespace {

TEST_F(X11Session, RouteOptionPositionsAndRestart)
{
    startProgram();
    ASSERT_TRUE(labelShown());

    // 系統 1 リセット on the keypad, then the lamp test
    for (std::u16string_view key : {u"CommandButton1(10)", u"CommandButton1(1)", u"Command1(1)"})
        click(kConsoleTitle, consoleControl(key));
    const std::vector<QString> lamp(84, QString(cellParams.Keta, u'8'));
    EXPECT_TRUE(waitFor([&] { return cellsShown() == lamp; }, 5000)) << "no lamp test";

    // six stops on: the fares of stop 7, so many lit positions in every cell
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(waitFor([&] { return cellsShown() != lamp; }, 8000));
        click(kConsoleTitle, consoleControl(u"Command2(1)"));
    }
    const std::vector<QString> expected = faresAt(7);
    std::vector<QString> shown;
    EXPECT_TRUE(waitFor([&] { return (shown = cellsShown()) == expected; }, 5000));
    ASSERT_EQ(shown.size(), 84u);
    for (int k = 1; k <= 84; ++k)
        EXPECT_EQ(shown[size_t(k - 1)].count(u' '), expected[size_t(k - 1)].count(u' ')) << "cell " << k;

    // 設定...: the labels switched off on the label page, then OK
    click(kConsoleTitle, consoleControl(u"Command4"));
    ASSERT_TRUE(waitFor([this] { return window(kOptionsTitle).has_value(); }, 10000)) << "no options dialog";
    click(kOptionsTitle, dialogControl(u"Option1(1)"));
    click(kOptionsTitle, dialogControl(u"Check1"));
    click(kOptionsTitle, dialogControl(u"Command4"));
    EXPECT_TRUE(waitFor([this] { return !window(kOptionsTitle) && !labelShown(); }, 10000));

    // both windows somewhere of the user's choosing
    ASSERT_TRUE(RunTool("xdotool", {"windowmove", *window(kConsoleTitle), "200", "300"}));
    ASSERT_TRUE(RunTool("xdotool", {"windowmove", *window(kBoardTitle), "40", "60"}));
    ASSERT_TRUE(waitFor([this] { return geometry(kBoardTitle)->topLeft() == QPoint(40, 60); }, 5000));
    ASSERT_TRUE(waitFor([this] { return geometry(kConsoleTitle)->topLeft() == QPoint(200, 300); }, 5000));
    endWithYes();
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("tarvelo.in4"))));

    startProgram();
    EXPECT_EQ(geometry(kBoardTitle)->topLeft(), QPoint(40, 60));
    EXPECT_EQ(geometry(kConsoleTitle)->topLeft(), QPoint(200, 300));
    EXPECT_FALSE(labelShown());
    endWithYes();
}

TEST_F(X11Session, ConsoleAppearsWhereItBelongs)
{
    // First in the screen's corner, at the next start where it was left: never moved once shown.
    for (const std::optional<QPoint> left : {std::optional<QPoint>(), std::optional(QPoint(200, 300))}) {
        FrameLog frames;
        startProgram();
        const std::optional<QString> frame = frameOf(kConsoleTitle);
        ASSERT_TRUE(frame);
        const std::optional<QRect> framed = geometryOf(*frame);
        ASSERT_TRUE(framed);
        const std::vector<QPoint> places = frames.placesFromMapping(*frame);
        ASSERT_FALSE(places.empty()) << "the console's frame was not seen mapped";
        for (const QPoint& place : places)
            EXPECT_EQ(place, framed->topLeft()) << "the console moved after it appeared";
        if (left) {
            EXPECT_EQ(geometry(kConsoleTitle)->topLeft(), *left);
        } else {
            EXPECT_EQ(framed->bottomRight(), QPoint(1279, 799));
            ASSERT_TRUE(RunTool("xdotool", {"windowmove", *window(kConsoleTitle), "200", "300"}));
            ASSERT_TRUE(waitFor([this] { return geometry(kConsoleTitle)->topLeft() == QPoint(200, 300); }, 5000));
        }
        endWithYes();
    }
}

TEST_F(X11Session, InputDuringTheLampTestIsHandledOnceItEnds)
{
    startProgram();
    const std::vector<QString> lamp(84, QString(cellParams.Keta, u'8'));
    const auto lampEnds = [&] {
        EXPECT_TRUE(waitFor([&] { return cellsShown() == lamp; }, 5000)) << "no lamp test";
        EXPECT_TRUE(waitFor([&] { return cellsShown() != lamp; }, 5000)) << "the lamp test goes on";
    };

    // Enter held for 4 s, repeating, through the 3 s lamp test: one route setting.
    type({"r", "1"});
    ASSERT_TRUE(RunTool("xdotool", {"keydown", "Return"}));
    QThread::msleep(4000);
    ASSERT_TRUE(RunTool("xdotool", {"keyup", "Return"}));
    const QDeadlineTimer quiet(3500);
    while (!quiet.hasExpired())
        ASSERT_NE(cellsShown(), lamp) << "a repeat of the held key set the route again";
    EXPECT_EQ(cellsShown(), faresAt(1));

    // データ送り clicked during the lamp test steps on as soon as it ends; the mouse stays still.
    type({"r", "1", "Return"});
    EXPECT_TRUE(waitFor([&] { return cellsShown() == lamp; }, 5000)) << "no lamp test";
    click(kConsoleTitle, consoleControl(u"Command2(1)"));
    EXPECT_TRUE(waitFor([&] { return cellsShown() != lamp; }, 5000));
    EXPECT_TRUE(waitFor([&] { return cellsShown() == faresAt(2); }, 1000)) << "the click waited for more input";

    // A close request and then Enter during the lamp test: the question comes when it ends,
    // and the Enter typed before it does not answer it.
    type({"r", "1", "Return"});
    EXPECT_TRUE(waitFor([&] { return cellsShown() == lamp; }, 5000)) << "no lamp test";
    ASSERT_TRUE(RunTool("wmctrl", {"-c", kConsoleTitle}));
    type({"Return"});
    lampEnds();
    ASSERT_TRUE(waitFor([this] { return window(kQuestionTitle).has_value(); }, 1000)) << "the question waited for more input";
    QThread::msleep(1000);
    ASSERT_TRUE(window(kQuestionTitle).has_value()) << "the Enter typed before it answered the question";
    ASSERT_TRUE(RunTool("xdotool", {"windowactivate", "--sync", *window(kQuestionTitle), "key", "Escape"}));
    ASSERT_TRUE(waitFor([this] { return !window(kQuestionTitle); }, 5000));
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_FALSE(waitFor([&] { return cellsShown() == lamp; }, 1500)) << "the Enter set the route after all";
    endWithYes();
}

} // namespace
} // namespace tarvelo::test
