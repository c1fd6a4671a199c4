// chimei_layout_test.cpp: the layout table by unit count and the cutting of names into byte-pair units.
#include "stopname/chimei_layout.h"

#include <gtest/gtest.h>

namespace tarvelo::stopname {
namespace {

TEST(ChimeiLayout, RowsByUnitCount)
{
    struct Case {
        int u;
        int mode;
        int stripHeight;
        // May hold just the leading tops, since the loop compares only those given: the 20-unit
        // row checks two, and the row for no units checks the height alone.
        std::vector<int> tops;
    };
    // Up to six units share the 192-pixel strip; beyond that it grows by 32 a unit, so 7 give 224
    // and 20 give 640. Mode 2 sets two units 64 apart, modes 0 and 3 set them 96 apart.
    const Case cases[] = {
        {0, 2, 192, {}},
        {1, 2, 192, {80}},
        {2, 2, 192, {48, 112}},
        {2, 0, 192, {32, 128}},
        {2, 3, 192, {32, 128}},
        {3, 2, 192, {16, 80, 144}},
        {4, 2, 192, {8, 56, 104, 152}},
        {5, 0, 192, {4, 42, 80, 118, 156}},
        {6, 2, 192, {0, 32, 64, 96, 128, 160}},
        {7, 2, 224, {0, 32, 64, 96, 128, 160, 192}},
        {20, 0, 640, {0, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "u=" << c.u << " Mode=" << c.mode);
        const ChimeiLayout layout = chimeiLayout(c.u, c.mode);
        EXPECT_EQ(layout.stripHeight, c.stripHeight);
        // glyphTop counts units from 1, the vector from 0.
        for (std::size_t k = 1; k <= c.tops.size(); ++k)
            EXPECT_EQ(layout.glyphTop(int(k)), c.tops[k - 1]) << "unit " << k;
    }
}

TEST(ChimeiLayout, UnitsAreBytePairsOfTheCp932Form)
{
    struct Case {
        QString name;
        QStringList units;
    };
    // An odd last byte is a unit by itself. 1駅 is the bytes 31 89 77, cut as 31 89 and 77: the
    // lead byte loses its trail, which is left to read as w.
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("駅前"), {QStringLiteral("駅"), QStringLiteral("前")}},
        {QStringLiteral("A"), {QStringLiteral("A")}},
        {QStringLiteral("12番"), {QStringLiteral("12"), QStringLiteral("番")}},
        {QStringLiteral("ｱｲｳ"), {QStringLiteral("ｱｲ"), QStringLiteral("ｳ")}},
        // A pair cut through a double-byte character comes back as the conversion gives it.
        {QStringLiteral("1駅"), {QStringLiteral("1・"), QStringLiteral("w")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chimeiUnits(c.name), c.units) << c.name.toStdString();
}

} // namespace
} // namespace tarvelo::stopname
