// scaled_screen_test.cpp: on a screen scaled by 2, positions are kept in screen pixels and a window comes back to the same place.
#include "program_fixture.h"

#include "geometry_printer.h"

#include <QGuiApplication>
#include <QScreen>

namespace tarvelo::test {
namespace {

class ScaledScreen : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2);
    }
    // A settings file with the windows at these screen pixels.
    void saveAt(QPoint board, QPoint console)
    {
        endWithYes(start());
        changeSaved([&](SettingsImage& image) {
            image.board = {board.x() * 15, board.y() * 15};
            image.console.Left = console.x() * 15;
            image.console.Top = console.y() * 15;
        });
    }
};

TEST_F(ScaledScreen, PositionsAreSavedInScreenPixels)
{
    auto program = start();
    program->board().move(100, 60);
    program->console().PlaceAt({150, 120});
    endWithYes(std::move(program));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<SettingsImage> image = DecodeSettings(file.readAll());
    ASSERT_TRUE(image);
    EXPECT_EQ(QPoint(image->board.Left, image->board.Top), QPoint(200 * 15, 120 * 15));
    EXPECT_EQ(QPoint(image->console.Left, image->console.Top), QPoint(300 * 15, 240 * 15));
}

TEST_F(ScaledScreen, WindowsComeBackToTheSamePlaceOnTheScreen)
{
    saveAt({400, 300}, {640, 500});
    const auto program = start();
    EXPECT_EQ(program->board().pos(), QPoint(200, 150));
    EXPECT_EQ(program->console().pos(), QPoint(320, 250));
}

TEST_F(ScaledScreen, OffScreenRuleMeasuresTheScaledWindow)
{
    // 737 wide, 1474 screen pixels: two columns of it still show
    saveAt({-1472, 0}, {0, 0});
    EXPECT_EQ(start()->board().pos(), QPoint(-736, 0));
    sink.messages.clear();
    saveAt({-1474, 0}, {0, 0});
    EXPECT_EQ(start()->board().pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

} // namespace
} // namespace tarvelo::test
