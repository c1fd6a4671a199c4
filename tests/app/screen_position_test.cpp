// screen_position_test.cpp: positions in screen pixels at any scale and on several screens, and the rule for a window off every screen.
#include "app/screen_position.h"

#include "geometry_printer.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// One 2560 x 1600 panel at scale 2, and a second one to its right.
const ScreenArea kScaled[] = {{{0, 0, 1280, 800}, 2}, {{2560, 0, 1280, 800}, 2}};
const ScreenArea kPlain[] = {{{0, 0, 1280, 800}, 1}};

TEST(ScreenPosition, ScreenPixelsAtEveryScale)
{
    struct Case {
        const char* what;
        std::span<const ScreenArea> screens;
        QPoint logical;
        QPoint device;
    };
    const Case cases[] = {
        {"scale 1 changes nothing", kPlain, {927, 646}, {927, 646}},
        {"scale 1, off the screen", kPlain, {-40, 1200}, {-40, 1200}},
        {"scale 2", kScaled, {100, 50}, {200, 100}},
        {"scale 2, second screen", kScaled, {2660, 40}, {2760, 80}},
        {"scale 2, left of every screen", kScaled, {-40, 10}, {-80, 20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DevicePosition(c.logical, c.screens), c.device) << c.what;
        EXPECT_EQ(LogicalPosition(c.device, c.screens), c.logical) << c.what;
    }
}

TEST(ScreenPosition, WindowOffEveryScreen)
{
    const QSize board(737, 307);
    struct Case {
        const char* what;
        QPoint device;
        bool shows;
    };
    const Case cases[] = {
        {"partly off the left edge", {-1000, 20}, true},
        {"its last pixel column on the first screen", {1 - 2 * 737, 0}, true},
        {"just past the left edge", {-2 * 737, 0}, false},
        {"on the second screen", {3000, 1000}, true},
        {"below both screens", {100, 1600}, false},
        {"far away", {50000, 50000}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowsOnSomeScreen(c.device, board, kScaled), c.shows) << c.what;
    EXPECT_TRUE(ShowsOnSomeScreen({50000, 50000}, board, {})); // nothing to measure against
}

} // namespace
} // namespace tarvelo
