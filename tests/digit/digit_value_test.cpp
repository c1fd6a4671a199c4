// digit_value_test.cpp: how a cell value reads as a number, as zero or -1, and as a text.
#include "digit/digit_value.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace {

// Checks how a DigitValue answers questions about itself, whichever kind it was built from. Each
// row of the table holds one value with its expected answers as number, as emptiness and as text,
// and one loop asks them all. A separate test covers operator equality, which is stricter than
// equals because it also compares the kind.
struct Reading {
    const char* label;
    DigitValue value;
    bool zero, minusOne, emptyText, numeric;
    const char* text;
};

TEST(DigitValue, ReadsEveryKind)
{
    // An empty value equals zero yet is not numeric, while empty text is neither. Only plain ASCII
    // digits with an optional leading minus and one point read as a number, so "1e3", "+1" and "
    // 0" do not. Texts come back as written, "0.0" included, but a double -0 prints as 0.
    const Reading cases[] = {
        {"empty", DigitValue(), true, false, true, false, ""},
        {"int16 0", DigitValue(qint16(0)), true, false, false, true, "0"},
        {"int32 -1", DigitValue(-1), false, true, false, true, "-1"},
        {"double 9", DigitValue(9.0), false, false, false, true, "9"},
        {"double 2.5", DigitValue(2.5), false, false, false, true, "2.5"},
        {"double -0", DigitValue(-0.0), true, false, false, true, "0"},
        {"double 1e20", DigitValue(1e20), false, false, false, true, "100000000000000000000"},
        {"empty text", DigitValue(""), false, false, true, false, ""},
        {"space", DigitValue(" "), false, false, false, false, " "},
        {"abc", DigitValue("abc"), false, false, false, false, "abc"},
        {"text 0.0", DigitValue("0.0"), true, false, false, true, "0.0"},
        {"text -1", DigitValue("-1"), false, true, false, true, "-1"},
        {"text .5", DigitValue(".5"), false, false, false, true, ".5"},
        {"text 123", DigitValue("123"), false, false, false, true, "123"},
        {"blank around", DigitValue(" 0"), false, false, false, false, " 0"},
        {"lone minus", DigitValue("-"), false, false, false, false, "-"},
        {"two points", DigitValue("1.2.3"), false, false, false, false, "1.2.3"},
        {"exponent", DigitValue("1e3"), false, false, false, false, "1e3"},
        {"plus", DigitValue("+1"), false, false, false, false, "+1"},
        {"full-width digit", DigitValue(QStringLiteral("１")), false, false, false, false, "１"},
    };
    for (const Reading& r : cases) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(r.value.equals(0), r.zero);
        EXPECT_EQ(r.value.equals(-1), r.minusOne);
        EXPECT_EQ(r.value.isEmptyText(), r.emptyText);
        EXPECT_EQ(r.value.isNumeric(), r.numeric);
        EXPECT_EQ(r.value.text(), QString::fromUtf8(r.text));
    }
}

TEST(DigitValue, EqualityKeepsTheKind)
{
    EXPECT_EQ(DigitValue(qint16(5)), DigitValue(qint16(5)));
    // The plain literal makes a 32-bit value, so the same number in 16 bits is a different value.
    EXPECT_NE(DigitValue(qint16(5)), DigitValue(5));
    EXPECT_NE(DigitValue(qint16(0)), DigitValue("0"));
    // Both answer true to isEmptyText, yet they differ in kind.
    EXPECT_NE(DigitValue(), DigitValue(""));
    EXPECT_EQ(DigitValue("8888"), DigitValue(QStringLiteral("8888")));
    EXPECT_EQ(DigitValue().kind(), DigitValue::Kind::Empty);
}

} // namespace
