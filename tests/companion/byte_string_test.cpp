// byte_string_test.cpp: LenB_ASCII and MidB_ASCII on half-width, full-width and cut texts.
#include "common/cp932.h"
#include "companion/Trv4Res.h"

#include <gtest/gtest.h>

namespace {

QByteArray sjis(const QString& text)
{
    return tarvelo::toCp932(text).value();
}

TEST(LenB_ASCII, CountsCp932Bytes)
{
    EXPECT_EQ(LenB_ASCII(sjis("ABC").constData()), 3);
    EXPECT_EQ(LenB_ASCII(sjis("東京駅").constData()), 6);
    EXPECT_EQ(LenB_ASCII(sjis("市役所前Ａ1ｶ").constData()), 12); // half-width katakana is one byte
    EXPECT_EQ(LenB_ASCII(""), 0);
    EXPECT_EQ(LenB_ASCII(nullptr), 0);
}

struct MidCase {
    const char* name; // the case's test name
    const char* text;
    int32_t start;
    int32_t count;
    const char* expected; // as the bytes read back through the code page
};

class MidB_ASCIICase : public ::testing::TestWithParam<MidCase> {};

TEST_P(MidB_ASCIICase, SlicesBytes)
{
    const MidCase& c = GetParam();
    const QByteArray text = sjis(QString::fromUtf8(c.text));
    const QByteArray slice = MidB_ASCII(text.constData(), c.start, c.count);
    EXPECT_EQ(tarvelo::fromCp932(slice), QString::fromUtf8(c.expected));
    EXPECT_EQ(slice.constData()[slice.size()], '\0');
}

INSTANTIATE_TEST_SUITE_P(Table, MidB_ASCIICase, ::testing::Values(
    MidCase{"AsciiHead", "ABCDEF", 1, 2, "AB"},
    MidCase{"AsciiTail", "ABCDEF", 5, 2, "EF"},
    MidCase{"SecondKanji", "東京駅前", 3, 2, "京"},
    MidCase{"WholeName", "東京駅前", 1, 8, "東京駅前"},
    MidCase{"KanjiAfterAscii", "AB東京", 3, 2, "東"},
    MidCase{"EndsInsideKanji", "A東京", 1, 2, "A・"},   // the slice ends inside 東: its lead byte alone
    MidCase{"TrailAndLead", "A東京", 3, 2, "結"},       // trail byte of 東 + lead byte of 京 read as one character
    MidCase{"TrailAlone", "A東", 3, 1, "・"},           // the trail byte alone
    MidCase{"PastTheEnd", "ABC", 3, 5, "C"},           // nothing beyond the end
    MidCase{"StartJustPastTheEnd", "ABC", 4, 1, ""},   // starting just past the end
    MidCase{"StartFarPastTheEnd", "ABC", 100, 2, ""},
    MidCase{"CountZero", "ABC", 2, 0, ""},
    MidCase{"StartZero", "ABC", 0, 2, ""},
    MidCase{"StartNegative", "ABC", -3, 2, ""},
    MidCase{"CountNegative", "ABC", 2, -1, ""},
    MidCase{"CountHuge", "ABC", 2, INT32_MAX, "BC"},
    MidCase{"EmptyText", "", 1, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MidB_ASCII, ToleratesNoText)
{
    EXPECT_TRUE(MidB_ASCII(nullptr, 1, 2).isEmpty());
}

// The stop-name strip walks a name two bytes at a time; the units put together give the name back.
TEST(MidB_ASCII, UnitsOfTwoBytesRebuildTheName)
{
    const QByteArray name = sjis("ﾊﾞｽ停AB前");
    QByteArray rebuilt;
    for (int32_t k = 1; 2 * k - 1 <= LenB_ASCII(name.constData()); ++k)
        rebuilt += MidB_ASCII(name.constData(), 2 * k - 1, 2);
    EXPECT_EQ(rebuilt, name);
}

} // namespace
