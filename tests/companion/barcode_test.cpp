// barcode_test.cpp: each barcode type pads its digits as it should, and the bars read back as whole modules.
#include "board/qstring_printer.h"
#include "companion/ticket/barcode.h"

#include <gtest/gtest.h>

namespace {

using namespace companion::ticket;

TEST(Barcode, EachTypePadsItsDigits)
{
    const struct {
        BarcodeType type;
        const char* digits;
        const char* caption; // nullptr: cannot be encoded
    } cases[] = {
        {BarcodeType::Nw7, "0251003", "0251003"},
        {BarcodeType::Itf, "0251003", "00251003"}, // to an even count
        {BarcodeType::Itf, "12", "12"},
        {BarcodeType::Code39, "0251003", "0251003"},
        {BarcodeType::Jan, "251003", "0000002510033"},  // twelve digits and the check digit
        {BarcodeType::Jan, "490123456789", "4901234567894"},
        {BarcodeType::Jan, "4901234567894", nullptr}, // thirteen digits leave no room for the check digit
        {BarcodeType::Itf, "", nullptr},
        {BarcodeType::Nw7, "", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Bars> bars = encodeBarcode(c.type, QString::fromLatin1(c.digits));
        ASSERT_EQ(bars.has_value(), c.caption != nullptr) << c.digits;
        if (bars) {
            EXPECT_EQ(bars->caption, QString::fromLatin1(c.caption)) << c.digits;
        }
    }
}

// The code as a row of modules, 1 for dark.
std::string modules(const Bars& bars)
{
    std::string row(size_t(bars.modules), '0');
    for (const Bar& b : bars.bars) {
        EXPECT_GE(b.start, 0);
        EXPECT_LE(b.start + b.width, bars.modules);
        for (int m = b.start; m < b.start + b.width; ++m) {
            EXPECT_EQ(row[size_t(m)], '0') << "bars overlap at module " << m;
            row[size_t(m)] = '1';
        }
    }
    return row;
}

TEST(Barcode, InterleavedTwoOfFiveModules)
{
    // Start (narrow bar, space, bar, space), then 1 in the bars (wide n n n wide) interleaved
    // with 2 in the spaces (n wide n n wide), then the stop (wide bar, space, bar); wide is three modules.
    const std::optional<Bars> bars = encodeBarcode(BarcodeType::Itf, QStringLiteral("12"));
    ASSERT_TRUE(bars);
    EXPECT_EQ(modules(*bars), "1010" "111" "0" "1" "000" "1" "0" "1" "0" "111" "000" "111" "0" "1");
}

TEST(Barcode, JanGuardBarsReachBelowTheOthers)
{
    const std::optional<Bars> bars = encodeBarcode(BarcodeType::Jan, QStringLiteral("490123456789"));
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->modules, 95);
    modules(*bars);
    int guards = 0;
    for (const Bar& b : bars->bars) {
        EXPECT_FLOAT_EQ(b.top, 0);
        guards += b.bottom == 1.0f;
        EXPECT_GT(b.bottom, 0.8f);
    }
    EXPECT_EQ(guards, 6) << "two bars each of the start, centre and end guards";
}

} // namespace
