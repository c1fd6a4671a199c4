// dot16_test.cpp: DrawDot16's dot lattice, the vertical-writing forms and the faces the units are drawn in.
#include "stopname/dot16.h"

#include "stopname/glyph_cell.h"
#include "strip_dots.h"

#include <gtest/gtest.h>

namespace tarvelo::stopname {
namespace {

using test::DotGrid;
using test::dotCount;

// Dots are found by comparing pixels with kBack, so kFore has to differ from it or every grid
// would read as empty.
constexpr Colour kBack = 0x404040;
constexpr Colour kFore = 0x80C0FF;

QImage blankStrip(int height = 192)
{
    // The width holds one unit drawn at x = 2: its sixteen dots, two pixels apart, end at 2 + 2 *
    // 15 = 32.
    QImage strip(37, height, QImage::Format_RGB32);
    strip.fill(toQColor(kBack));
    return strip;
}

// Each call draws on a fresh strip and scratch cell, so grids from different units or modes can be
// compared without leftovers. Only the lattice points are read back; pixels between them would go
// unnoticed here.
DotGrid unitGrid(const QString& unit, int fontMode = 0, bool bold = false)
{
    QImage strip = blankStrip();
    QImage scratch = blankScratchCell();
    DrawDot16(strip, scratch, 2, 80, unit, {kFore, fontMode, bold});
    return test::gridAt(strip, 2, 80, kBack);
}

// The grid is indexed column first, so the row loop is outside to print the glyph upright. The
// leading newline keeps the first row aligned in a failure message.
std::string picture(const DotGrid& g)
{
    std::string s = "\n";
    for (int j = 0; j < 16; ++j) {
        for (int i = 0; i < 16; ++i)
            s += g[i][j] ? '#' : '.';
        s += '\n';
    }
    return s;
}

int dotsInRow(const DotGrid& g, int j)
{
    int n = 0;
    for (int i = 0; i < 16; ++i)
        n += g[i][j];
    return n;
}

int dotsInColumn(const DotGrid& g, int i)
{
    int n = 0;
    for (int j = 0; j < 16; ++j)
        n += g[i][j];
    return n;
}

// Counts the dots in a column, not an unbroken run, so a column with gaps can still be the
// longest.
int longestColumn(const DotGrid& g)
{
    int best = 0;
    for (int i = 0; i < 16; ++i)
        best = std::max(best, dotsInColumn(g, i));
    return best;
}

TEST(DrawDot16, DotsFallOnTheTwoPixelLatticeInForeColor)
{
    QImage strip = blankStrip();
    QImage scratch = blankScratchCell();
    DrawDot16(strip, scratch, 2, 80, QStringLiteral("駅"), {kFore, 0, false});
    const auto dots = test::dotsOf(strip, kBack);
    // Without a minimum number of dots the loop below would pass on a blank strip.
    ASSERT_GT(dots.size(), 30u);
    for (const QPoint& p : dots) {
        EXPECT_TRUE(p.x() >= 2 && p.x() <= 32 && p.x() % 2 == 0) << p.x();
        EXPECT_TRUE(p.y() >= 80 && p.y() <= 110 && p.y() % 2 == 0) << p.y();
        EXPECT_EQ(strip.pixel(p), toQColor(kFore).rgb());
    }
}

TEST(DrawDot16, EmptyUnitDrawsNothingAndClearsTheScratchCell)
{
    QImage strip = blankStrip();
    QImage scratch = blankScratchCell();
    DrawDot16(strip, scratch, 2, 80, QStringLiteral("駅"), {kFore, 0, false});
    // Only the strip is wiped. The scratch cell keeps whatever the first call left, so the last
    // check shows the empty unit clearing it.
    strip.fill(toQColor(kBack));
    DrawDot16(strip, scratch, 2, 80, QString(), {kFore, 0, false});
    EXPECT_TRUE(test::dotsOf(strip, kBack).empty());
    EXPECT_EQ(scratch, blankScratchCell());
}

TEST(DrawDot16, DotsBeyondTheStripAreDropped)
{
    // With the unit's top at 16, dot rows 0 to 7 land on y = 16 to 30, while rows 8 to 15 would
    // land on 32 to 46, past the last line.
    QImage strip = blankStrip(32);
    QImage scratch = blankScratchCell();
    DrawDot16(strip, scratch, 2, 16, QStringLiteral("駅"), {kFore, 0, false});
    EXPECT_FALSE(test::dotsOf(strip, kBack).empty());
}

TEST(DrawDot16, LongVowelMarkBecomesAVerticalBar)
{
    const DotGrid g = unitGrid(QStringLiteral("ー"));
    EXPECT_GE(longestColumn(g), 12) << picture(g);
    for (int j = 0; j < 16; ++j)
        EXPECT_LE(dotsInRow(g, j), 2) << picture(g);
}

TEST(DrawDot16, ArrowIsTransposedToPointDown)
{
    const DotGrid g = unitGrid(QStringLiteral("→"));
    EXPECT_GE(longestColumn(g), 10) << picture(g); // the shaft runs down
    // The strict comparison keeps the upper row on a tie, so a head in the lower half must be
    // wider than every row above it.
    int widestRow = 0;
    for (int j = 1; j < 16; ++j)
        if (dotsInRow(g, j) > dotsInRow(g, widestRow))
            widestRow = j;
    EXPECT_GE(widestRow, 8) << picture(g); // the head is at the bottom
    EXPECT_GE(dotsInRow(g, widestRow), 3) << picture(g);
}

TEST(DrawDot16, EqualsSignBecomesTwoVerticalBars)
{
    const DotGrid g = unitGrid(QStringLiteral("＝"));
    // Each column with at least eight dots counts as one bar, so a bar two dots thick would count
    // twice and fail the test.
    int bars = 0;
    for (int i = 0; i < 16; ++i)
        bars += dotsInColumn(g, i) >= 8;
    EXPECT_EQ(bars, 2) << picture(g);
}

TEST(DrawDot16, OpeningParenthesisBecomesTheArcOverAVerticalPhrase)
{
    const DotGrid g = unitGrid(QStringLiteral("（"));
    // The arc's crown is its topmost dot, near the middle; its two ends reach lower down.
    int crownI = -1;
    // One past the last row, so the first dot found always replaces it. If the top row holds
    // several dots, the leftmost one sets crownI.
    int crownJ = 16;
    int endJ = -1;
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j)
            if (g[i][j]) {
                if (j < crownJ) {
                    crownJ = j;
                    crownI = i;
                }
                endJ = std::max(endJ, j);
            }
    ASSERT_GE(crownI, 0);
    EXPECT_GE(crownI, 4) << picture(g);
    EXPECT_LE(crownI, 11) << picture(g);
    // The ends must lie at least two rows below the crown, which a flat bar would not satisfy.
    EXPECT_GT(endJ, crownJ + 1) << picture(g);
}

TEST(DrawDot16, FullStopAndCommaMoveToTheUpperRight)
{
    for (const QString& unit : {QStringLiteral("。"), QStringLiteral("、")}) {
        const DotGrid g = unitGrid(unit);
        ASSERT_GT(dotCount(g), 0) << unit.toStdString();
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 16; ++j)
                if (g[i][j]) {
                    EXPECT_TRUE(i >= 8 && j < 8) << unit.toStdString() << picture(g);
                }
    }
}

// Column 0 becomes blank and the old column 15 is dropped, as a one-dot move inside a 16-dot cell
// would do.
DotGrid shiftedRight(const DotGrid& g)
{
    DotGrid s{};
    for (int i = 1; i < 16; ++i)
        s[i] = g[i - 1];
    return s;
}

TEST(DrawDot16, ShinAndYamaMoveRightInTheGothicModesThatAskForIt)
{
    for (const QString& unit : {QStringLiteral("申"), QStringLiteral("山")}) {
        SCOPED_TRACE(unit.toStdString());
        // -1 and 5 draw Gothic without the nudge; 1, 3 and 4 draw these in Mincho, unmoved.
        const DotGrid gothic = unitGrid(unit, -1);
        ASSERT_GT(dotCount(gothic), 10);
        EXPECT_EQ(unitGrid(unit, 5), gothic);
        EXPECT_EQ(unitGrid(unit, 0), shiftedRight(gothic)) << picture(unitGrid(unit, 0));
        EXPECT_EQ(unitGrid(unit, 2), shiftedRight(gothic));
        const DotGrid mincho = unitGrid(unit, 1);
        EXPECT_EQ(unitGrid(unit, 3), mincho);
        EXPECT_EQ(unitGrid(unit, 4), mincho);
    }
}

TEST(DrawDot16, FontModeChoosesTheFaceTheUnitIsDrawnIn)
{
    const DotGrid gothicA = unitGrid(QStringLiteral("あ"), 0);
    const DotGrid minchoA = unitGrid(QStringLiteral("あ"), 1);
    // The two faces must differ for this character, or the equalities below could not tell which
    // one was used.
    ASSERT_NE(gothicA, minchoA);
    const DotGrid gothicEki = unitGrid(QStringLiteral("駅"), 0);
    const DotGrid minchoEki = unitGrid(QStringLiteral("駅"), 1);
    ASSERT_NE(gothicEki, minchoEki);

    // Mode 2 splits by code: 駅 is 0x8977, at or above 0x889F, and takes Gothic, while あ is 0x82A0,
    // below it, and takes Mincho. Mode 3 swaps the two.
    EXPECT_EQ(unitGrid(QStringLiteral("駅"), 2), gothicEki);
    EXPECT_EQ(unitGrid(QStringLiteral("あ"), 2), minchoA);
    EXPECT_EQ(unitGrid(QStringLiteral("駅"), 3), minchoEki);
    EXPECT_EQ(unitGrid(QStringLiteral("あ"), 3), gothicA);
    // Mode 4 sends everything but the full-width letters and digits to Mincho; those look
    // alike in both 16-dot faces, so the code ranges themselves are checked in FontMode.
    EXPECT_EQ(unitGrid(QStringLiteral("駅"), 4), minchoEki);
    EXPECT_EQ(unitGrid(QStringLiteral("あ"), 4), minchoA);
}

TEST(DrawDot16, TwoHalfWidthCharactersShareTheCellSideBySide)
{
    const DotGrid pair = unitGrid(QStringLiteral("12"));
    const DotGrid one = unitGrid(QStringLiteral("1"));
    const DotGrid two = unitGrid(QStringLiteral("2"));
    ASSERT_GT(dotCount(one), 0);
    // A lone half-width character occupies columns 0 to 7, so the second of the pair is compared
    // with its own lone drawing moved eight columns right.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pair[i], one[i]) << picture(pair);
        EXPECT_EQ(pair[i + 8], two[i]) << picture(pair);
    }
}

TEST(DrawDot16, BoldDrawsHeavierStrokes)
{
    EXPECT_GT(dotCount(unitGrid(QStringLiteral("駅"), 0, true)), dotCount(unitGrid(QStringLiteral("駅"), 0, false)) + 10);
}

TEST(DrawDot16, CharactersTheBitmapFacesLackStillGetDots)
{
    // The circled one lies in a vendor row of CP932 that the 16-dot faces do not carry.
    const DotGrid g = unitGrid(QStringLiteral("①"));
    EXPECT_GT(dotCount(g), 10) << picture(g);
}

} // namespace
} // namespace tarvelo::stopname
