// table_test.cpp: reading announcement files from bytes: lines, fields, numbers and failures.
#include "tape/table.h"

#include "common/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelo {
namespace {

// Checks how raw bytes become entries of text, link and flag. Each table row pairs input bytes
// with the line count, the failed record and the entries expected from them, and one parameterised
// test compares them all. A separate test encodes Japanese text to CP932 first, so the decoding is
// covered as well as the splitting.
struct Expected {
    const char16_t* text;
    int16_t link;
    int16_t flag;
};

struct Case {
    const char* name;
    std::string bytes;
    // Blank lines count, but a final line end opens no further line: "a,0,1\r\nb,1,2" gives 2 with
    // or without a closing "\r\n".
    int lineCount;
    // Counted from 1, with 0 for no failure; a bad number on the second line gives 2.
    int failedRecord;
    std::vector<Expected> entries;
};

TapeRead read(const std::string& bytes)
{
    return ReadTapeFile(bytes);
}

class TapeTableCases : public testing::TestWithParam<Case> {};

TEST_P(TapeTableCases, ReadsLinesAndFields)
{
    const Case& c = GetParam();
    const TapeRead r = read(c.bytes);
    EXPECT_EQ(r.lineCount, c.lineCount);
    EXPECT_EQ(r.failedRecord, c.failedRecord);
    // Holds after a failure too: the lines from the bad one on still have their entries.
    ASSERT_EQ(int(r.entries.size()), c.lineCount);
    // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(c.entries.size(), r.entries.size());
    for (size_t i = 0; i < c.entries.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(r.entries[i].Text, QString::fromUtf16(c.entries[i].text));
        EXPECT_EQ(r.entries[i].Link, c.entries[i].link);
        EXPECT_EQ(r.entries[i].Flag, c.entries[i].flag);
    }
}

// A fourth field empties its whole record: "b,1,2,3" leaves no text, while "b,32768,2" keeps "b".
INSTANTIATE_TEST_SUITE_P(
    Files, TapeTableCases,
    testing::Values(
        Case{"Empty", "", 0, 0, {}},
        Case{"ThreeLinesCrLf", "a,0,1\r\nb,1,2\r\nc,0,3\r\n", 3, 0, {{u"a", 0, 1}, {u"b", 1, 2}, {u"c", 0, 3}}},
        Case{"NoFinalLineEnd", "a,0,1\r\nb,1,2", 2, 0, {{u"a", 0, 1}, {u"b", 1, 2}}},
        Case{"LoneLfAndCr", "a,1,0\nb,0,2\rc,0,0", 3, 0, {{u"a", 1, 0}, {u"b", 0, 2}, {u"c", 0, 0}}},
        Case{"BlankLinesKeepTheirPlace", "a,1,1\r\n\r\n  \r\nd,0,2\r\n\r\n", 5, 0,
             {{u"a", 1, 1}, {u"", 0, 0}, {u"", 0, 0}, {u"d", 0, 2}, {u"", 0, 0}}},
        Case{"QuotedComma", "\"Next, City Hall\",1,2\r\n", 1, 0, {{u"Next, City Hall", 1, 2}}},
        Case{"UnquotedCommaSplitsTheText", "abc,def\r\n", 1, 1, {{u"abc", 0, 0}}},
        Case{"BlanksAroundUnquotedFields", "  hello world \t, 1 ,\t3  \r\n", 1, 0, {{u"hello world", 1, 3}}},
        Case{"BlanksInsideQuotesKept", " \" a \" ,0,0\r\n", 1, 0, {{u" a ", 0, 0}}},
        Case{"DoubledQuoteInQuotes", "\"say \"\"hi\"\"\",0,0\r\n", 1, 0, {{u"say \"hi\"", 0, 0}}},
        Case{"UnclosedQuoteRunsToLineEnd", "\"open, text\r\nb,1,1\r\n", 2, 0, {{u"open, text", 0, 0}, {u"b", 1, 1}}},
        Case{"MissingNumbersReadZero", "only text\r\nt,5\r\nu,,7\r\n", 3, 0,
             {{u"only text", 0, 0}, {u"t", 5, 0}, {u"u", 0, 7}}},
        Case{"SixteenBitLimits", "a,-32768,32767\r\nb,+12,-1\r\n", 2, 0, {{u"a", -32768, 32767}, {u"b", 12, -1}}},
        // A failed record keeps the fields read before the bad one; later lines stay empty.
        Case{"NumberAbove16Bits", "a,1,1\r\nb,32768,2\r\nc,1,3\r\n", 3, 2, {{u"a", 1, 1}, {u"b", 0, 0}, {u"", 0, 0}}},
        Case{"NumberBelow16Bits", "a,0,-32769\r\n", 1, 1, {{u"a", 0, 0}}},
        Case{"NotANumber", "a,1,x\r\n", 1, 1, {{u"a", 1, 0}}},
        Case{"FractionIsNotWhole", "a,1.5,0\r\n", 1, 1, {{u"a", 0, 0}}},
        Case{"MoreThanThreeFields", "a,1,2\r\nb,1,2,3\r\n", 2, 2, {{u"a", 1, 2}, {u"", 0, 0}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TapeTable, TextIsCp932)
{
    // 表 is 0x95 0x5C in CP932, so its second byte equals an ASCII backslash and must not be read
    // alone.
    const QString text = QStringLiteral("ご乗車ありがとうございます。次は～表町");
    const std::optional<QByteArray> bytes = toCp932(text);
    // An empty optional must end the test here, as the next line dereferences it.
    ASSERT_TRUE(bytes);
    const TapeRead r = read(bytes->toStdString() + ",1,3\r\n");
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].Text, text);
}

} // namespace
} // namespace tarvelo
