// digit_render_test.cpp: the zero rule, zero fill and shift as the pixels of a rendered cell show them.
#include "cell_reader.h"

#include "digit/digit_render.h"
#include "digit/digit_text.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace {

// Draws cells with RenderDigits and checks the pixels, reading them back as characters or
// comparing whole pictures. Table cases set the parameters, CellImage renders them and ReadCell
// returns one character per position for comparison. Other tests compare lit with unlit pictures,
// one face with another, and bold with plain. The last ones hand RenderDigits extreme settings and
// odd images, and check the rounding of DisplayedText without drawing.
struct Shown {
    const char* label;
    DigitValue value;
    qint16 keta, zeroMode, fillZero, shift;
    const char* positions; // left to right, ' ' for an unlit position
};

TEST(RenderDigits, ShowsTheValueAfterZeroRuleFillAndShift)
{
    // Zero fill counts digits and leaves out the minus, so -7 with fill 3 gives -007. Shift then
    // moves the text left by adding blank positions at its right: 5 with fill 2 and shift 1 is 05,
    // shown as " 05 ". A text longer than Keta loses its left end, so 12345 shows 2345. A single
    // space stays blank in modes 0 to 3, even with fill 3, whereas empty text shows 0 in modes 1
    // and 3.
    const Shown cases[] = {
        {"120", 120, 4, 0, 0, 0, " 120"},
        {"0 mode 0", 0, 4, 0, 0, 0, "    "},
        {"0 mode 1", 0, 4, 1, 0, 0, "   0"},
        {"0 mode 2", 0, 4, 2, 0, 0, "    "},
        {"0 mode 3", 0, 4, 3, 0, 0, "   0"},
        {"-1 mode 0", -1, 4, 0, 0, 0, "  -1"},
        {"-1 mode 1", -1, 4, 1, 0, 0, "  -1"},
        {"-1 mode 2", -1, 4, 2, 0, 0, "   0"},
        {"-1 mode 3", -1, 4, 3, 0, 0, "   0"},
        {"empty text mode 0", "", 4, 0, 0, 0, "    "},
        {"empty text mode 1", "", 4, 1, 0, 0, "   0"},
        {"empty text mode 2", "", 4, 2, 0, 0, "    "},
        {"empty text mode 3", "", 4, 3, 0, 0, "   0"},
        {"empty value mode 1", DigitValue(), 4, 1, 0, 0, "   0"},
        {"space mode 0", " ", 4, 0, 3, 0, "    "},
        {"space mode 1", " ", 4, 1, 3, 0, "    "},
        {"space mode 2", " ", 4, 2, 3, 0, "    "},
        {"space mode 3", " ", 4, 3, 3, 0, "    "},
        {"5 fill 3", 5, 4, 0, 3, 0, " 005"},
        {"0 mode 1 fill 2", 0, 4, 1, 2, 0, "  00"},
        {"-7 fill 3", -7, 4, 0, 3, 0, "-007"},
        {"120 shift 1", 120, 4, 0, 0, 1, "120 "},
        {"5 fill 2 shift 1", 5, 4, 0, 2, 1, " 05 "},
        {"12345", 12345, 4, 0, 0, 0, "2345"},
        {"text 123", "123", 4, 0, 0, 0, " 123"},
        {"clock 9", 9.0, 2, 0, 0, 0, " 9"},
        {"mode -1 shows 0", qint16(0), 4, -1, 0, 0, "   0"},
        {"mode 7 shows 0", qint16(0), 4, 7, 0, 0, "   0"},
        {"negative fill is no fill", 5, 4, 0, -2, 0, "   5"},
        {"fifteen positions", 123456789, 15, 0, 0, 0, "      123456789"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.label);
        // The text must not depend on the face, so each case runs in all three.
        for (qint16 style : {0, 1, 2}) {
            DigitRenderParams p;
            p.Value = c.value;
            p.Keta = c.keta;
            p.ZeroMode = c.zeroMode;
            p.FillZero = c.fillZero;
            p.Shift = c.shift;
            p.DegitStyle = style;
            EXPECT_EQ(ReadCell(CellImage(p), p), QString::fromLatin1(c.positions)) << "style " << style;
        }
    }
}

TEST(RenderDigits, DrawingLeavesTheValueAlone)
{
    DigitRenderParams p;
    p.Value = qint16(0);
    p.ZeroMode = 1;
    p.FillZero = 3;
    CellImage(p);
    // Equality includes the kind, so this also fails if drawing replaced the number with its
    // filled text.
    EXPECT_EQ(p.Value, DigitValue(qint16(0)));
}

// Pixels where the lit "8888" and the unlit row disagree: a lit pixel over no unlit one, or the reverse.
int eightsMismatch(DigitRenderParams p)
{
    // The parameters came by value, so overwriting Value here leaves the caller's copy alone.
    // Empty text gives the unlit row on its own.
    p.Value = "";
    const QImage unlit = CellImage(p);
    p.Value = "8888";
    const QImage lit = CellImage(p);
    int mismatches = 0;
    for (int y = 0; y < lit.height(); ++y)
        for (int x = 0; x < lit.width(); ++x) {
            const bool isLit = IsColour(lit.pixel(x, y), p.DegitForeColor);
            // Blended pixels match neither colour, so a smoothed edge that is blended in both
            // pictures adds nothing.
            mismatches += isLit != IsColour(unlit.pixel(x, y), p.BaseForeColor);
            // An unlit pixel still visible in the lit picture counts here as well, so one that
            // sticks out from under a lit eight adds two to the sum.
            mismatches += IsColour(lit.pixel(x, y), p.BaseForeColor);
        }
    return mismatches;
}

// The layers meet position by position, both with this platform's bold faces and with the
// plain faces plus one pixel of spacing.
TEST(RenderDigits, LitEightsLieExactlyOnTheUnlitRowInEveryFaceAndSize)
{
    const std::pair<int, bool> looks[] = {{0, true}, {1, false}};
    for (const auto& [charExtra, bold] : looks)
        for (qint16 style = 0; style <= 2; ++style)
            for (qint16 size = 0; size <= 3; ++size) {
                SCOPED_TRACE(testing::Message() << "style " << style << " size " << size << " bold " << bold);
                DigitRenderParams p;
                p.CharExtra = charExtra;
                p.DigitBold = bold;
                p.DegitStyle = style;
                p.DegitSize = size;
                p.Value = "8888";
                EXPECT_EQ(ReadCell(CellImage(p), p), QStringLiteral("8888"));
                EXPECT_EQ(eightsMismatch(p), 0);
            }
}

TEST(RenderDigits, FacesDifferAndAnyOtherStyleIsTheFirst)
{
    const auto face = [](qint16 style) {
        DigitRenderParams p;
        p.DegitStyle = style;
        p.Value = "8888";
        return CellImage(p);
    };
    EXPECT_NE(face(0), face(1));
    EXPECT_NE(face(1), face(2));
    EXPECT_NE(face(0), face(2));
    // Styles outside 0 to 2 are not rejected when drawing but use face 0, so 7 and -1 must give
    // identical pictures.
    EXPECT_EQ(face(7), face(0));
    EXPECT_EQ(face(-1), face(0));
}

TEST(RenderDigits, BoldThickensTheSegments)
{
    const auto litPixels = [](DigitRenderParams p) {
        p.Value = "8888";
        const QImage image = CellImage(p);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += IsColour(image.pixel(x, y), p.DegitForeColor);
        // The sum counts exact matches with the lit colour, so blended edge pixels of the rounded
        // face are left out.
        return n;
    };
    for (qint16 style = 0; style <= 2; ++style) {
        DigitRenderParams bold;
        bold.DegitStyle = style;
        bold.DegitSize = 2;
        DigitRenderParams plain = bold;
        plain.DigitBold = false;
        plain.CharExtra = 1;
        EXPECT_GT(litPixels(bold), litPixels(plain)) << "style " << style;
    }
}

TEST(RenderDigits, ClearsToTheBackgroundAndDrawsNothingElseWithoutPositions)
{
    DigitRenderParams p;
    p.Keta = 0;
    p.Value = "0";
    QImage image(52, 20, QImage::Format_RGB32);
    // Red makes any pixel that RenderDigits leaves untouched fail the background check below.
    image.fill(Qt::red);
    RenderDigits(image, p);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_TRUE(IsColour(image.pixel(x, y), p.BackColor)) << x << "," << y;
}

// Values the stored layout can hold without any setter rule must draw without harm.
TEST(RenderDigits, SurvivesUnfoldedSettingsAndOddTargets)
{
    struct Odd {
        qint16 keta, size, fillZero, shift;
        int charExtra;
        QSize image;
    };
    // The cases cover a negative and a huge Keta, an unknown size class, a negative shift, a
    // spacing of -20 against digits 13 pixels wide, and images far smaller or wider than the
    // positions need.
    const Odd cases[] = {
        {-5, 0, 0, 0, 0, {52, 20}},      {32767, 0, 32767, 32767, 0, {52, 20}},
        {4, 99, 0, -3, 0, {52, 20}},     {4, 0, 0, 0, -20, {52, 20}},
        {4, 0, 0, 0, 0, {1, 1}},         {4, 2, 15, 0, 0, {3000, 2}},
    };
    for (const Odd& c : cases) {
        DigitRenderParams p;
        p.Keta = c.keta;
        p.DegitSize = c.size;
        p.FillZero = c.fillZero;
        p.Shift = c.shift;
        p.CharExtra = c.charExtra;
        p.Value = -123.5;
        // The target starts in another format on purpose: RenderDigits must hand it back as RGB32
        // with its size unchanged.
        QImage image(c.image, QImage::Format_ARGB32);
        RenderDigits(image, p);
        EXPECT_EQ(image.size(), c.image);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
    }
    // A null image has nothing to draw on and must stay null instead of being replaced by a new
    // one.
    QImage none;
    RenderDigits(none, DigitRenderParams{});
    EXPECT_TRUE(none.isNull());
}

TEST(DisplayedText, RoundsHalfAwayFromZeroAndKeepsTheMinusInFront)
{
    struct Fill {
        DigitValue value;
        qint16 fillZero;
        const char* text;
    };
    // Rounding comes before filling: -2.5 becomes -3 and then -003, and 7.5 becomes 8 and then 08.
    // -0.4 rounds to zero and loses its minus, giving 00. A number longer than the fill is not
    // cut, as 123456 with fill 2 shows.
    const Fill cases[] = {
        {2.5, 3, "003"},   {-2.5, 3, "-003"}, {2.4, 1, "2"},   {-0.4, 2, "00"},
        {"7.5", 2, "08"},  {"-12", 4, "-0012"}, {123456, 2, "123456"}, {1e20, 1, "100000000000000000000"},
    };
    for (const Fill& c : cases)
        EXPECT_EQ(DisplayedText(c.value, 32, -1, c.fillZero, 0), QString::fromLatin1(c.text)) << c.text;
}

} // namespace
