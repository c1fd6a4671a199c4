// colour_test.cpp: the 0x00BBGGRR layout and its QColor form.
#include "common/colour.h"

#include <gtest/gtest.h>

using namespace tarvelo;

// Splits each value with toQColor, then rebuilds it with both fromQColor and RGB, so all three
// must agree on byte order: 0x0072D2F8 has red 0xF8.
TEST(Colour, RedIsTheLowByte)
{
    struct Case { Colour c; int r, g, b; };
    const Case cases[] = {
        {0x0072D2F8, 0xF8, 0xD2, 0x72},
        {0x0080C0FF, 0xFF, 0xC0, 0x80},
        {0x00FFFFFF, 0xFF, 0xFF, 0xFF},
        {0x00000000, 0, 0, 0},
    };
    for (const auto& k : cases) {
        const QColor q = toQColor(k.c);
        EXPECT_EQ(q.red(), k.r);
        EXPECT_EQ(q.green(), k.g);
        EXPECT_EQ(q.blue(), k.b);
        EXPECT_EQ(fromQColor(q), k.c);
        EXPECT_EQ(RGB(k.r, k.g, k.b), k.c);
    }
}

TEST(Colour, HighByteIsIgnored)
{
    // The low 0xFF becomes red 255; the top 0xFF must not change the result.
    EXPECT_EQ(toQColor(0xFF0000FF), QColor(255, 0, 0));
}
