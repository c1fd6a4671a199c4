// cp932_chars_test.cpp: JIS row and cell of Shift-JIS codes, the first-character code and the FontMode face table.
#include "common/cp932.h"
#include "stopname/cp932_chars.h"
#include "stopname/font_mode.h"

#include <gtest/gtest.h>

namespace tarvelo::stopname {
namespace {

TEST(Cp932Chars, ShiftJisToJisRowAndCell)
{
    struct Case {
        std::uint16_t sjis;
        std::optional<std::uint16_t> jis;
    };
    const Case cases[] = {
        {0x8140, 0x2121}, // first cell of row 1
        {0x817E, 0x215F}, // last trail byte before the gap at 0x7F
        {0x8180, 0x2160}, // first after it
        {0x819E, 0x217E}, // last cell of the odd row
        {0x819F, 0x2221}, // first cell of the even row
        {0x889F, 0x3021}, // the first kanji
        {0x9872, 0x4F53}, // the last kanji of the first level
        {0x989F, 0x5021}, // the first of the second level
        {0xE040, 0x5F21}, // lead bytes continue after the half-width katakana
        {0xEAA4, 0x7426}, // the last kanji
        {0xFA68, std::nullopt}, // vendor rows have no JIS code
        {0x817F, std::nullopt},
        {0x8130, std::nullopt},
        {0xA140, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sjisToJis(c.sjis), c.jis) << std::hex << c.sjis;
}

TEST(Cp932Chars, FirstCharacterCodeIsSigned)
{
    EXPECT_EQ(firstCharCode(*toCp932(QStringLiteral("駅前"))), 0x8977 - 65536);
    EXPECT_EQ(firstCharCode(*toCp932(QStringLiteral("1A"))), '1');
    EXPECT_EQ(firstCharCode(*toCp932(QStringLiteral("ｱ"))), 0xB1);
    EXPECT_EQ(firstCharCode(QByteArray()), 0);
    // A lead byte with nothing after it counts as a single byte.
    EXPECT_EQ(firstCharCode(QByteArray("\x89")), 0x89);
}

TEST(FontMode, FaceByModeAndCodeRange)
{
    constexpr auto G = ChimeiFace::Gothic;
    constexpr auto M = ChimeiFace::Mincho;
    auto code = [](int sjis) { return sjis - 65536; };
    struct Case {
        int fontMode;
        int c;
        ChimeiFace face;
    };
    const Case cases[] = {
        {0, code(0x82A0), G}, {0, code(0x8977), G}, {0, 'A', G},
        {1, code(0x82A0), M}, {1, code(0x8977), M}, {1, 'A', M},
        // Mode 2: kanji and every single byte in Gothic, the rest of the double bytes in Mincho.
        {2, code(0x889F), G}, {2, code(0x8977), G}, {2, '1', G}, {2, 0xB1, G},
        {2, code(0x889E), M}, {2, code(0x82A0), M}, {2, code(0x8260), M},
        // Mode 3 the other way round.
        {3, code(0x889F), M}, {3, '1', M}, {3, code(0x889E), G}, {3, code(0x82A0), G},
        // Mode 4: full-width digits and letters in Gothic, all else in Mincho.
        {4, code(0x824F), G}, {4, code(0x8260), G}, {4, code(0x829A), G},
        {4, code(0x824E), M}, {4, code(0x829B), M}, {4, 'A', M}, {4, code(0x8977), M},
        // Anything else, including the -1 of an unselected list, is Gothic.
        {-1, code(0x82A0), G}, {5, code(0x8977), G},
    };
    for (const Case& c : cases)
        EXPECT_EQ(faceFor(c.fontMode, c.c), c.face) << "FontMode " << c.fontMode << " c " << c.c;
}

} // namespace
} // namespace tarvelo::stopname
