// start_options_test.cpp: the program's command line, and the scale factor it hands to Qt.
#include "common/start_options.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// Feeds tables of arguments and factors to ParseStartOptions and ScaleFactorFor and compares the
// results row by row. A parse yields either options or an error text, so the tests settle which
// one they got before reading any field.
TEST(StartOptions, CommandLines)
{
    const struct {
        QStringList arguments;
        bool ok, help;
        std::optional<double> scale;
        // Left empty in the rows that succeed, where it is not looked at.
        const char* error; // part of it
    } cases[] = {
        {{}, true, false, {}, ""},
        {{"--scale", "2"}, true, false, 2.0, ""},
        {{"--scale=1.5"}, true, false, 1.5, ""},
        {{"--scale", "0.5"}, true, false, 0.5, ""},
        {{"--scale", "4"}, true, false, 4.0, ""},
        {{"--scale", "2", "--scale", "3"}, true, false, 3.0, ""},
        {{"--help"}, true, true, {}, ""},
        {{"-h", "--bogus"}, true, true, {}, ""},
        {{"--scale", "4.01"}, false, false, {}, "from 0.5 to 4, not \"4.01\""},
        {{"--scale=0.4"}, false, false, {}, "not \"0.4\""},
        {{"--scale", "1,5"}, false, false, {}, "not \"1,5\""},
        {{"--scale", "nan"}, false, false, {}, "not \"nan\""},
        {{"--scale", "inf"}, false, false, {}, "not \"inf\""},
        {{"--scale"}, false, false, {}, "--scale needs a number"},
        {{"--bogus"}, false, false, {}, "unknown option --bogus"},
        {{"-platform", "xcb"}, false, false, {}, "unknown option -platform"},
        {{"-session", "10d2c3e4f5_1766300000_123456"}, true, false, {}, ""},
        {{"-session", "s1", "--scale", "2"}, true, false, 2.0, ""},
        {{"-session"}, false, false, {}, "-session needs"},
        {{"01.hy3"}, false, false, {}, "unexpected argument 01.hy3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const StartParse parse = ParseStartOptions(c.arguments);
        // Must be an ASSERT: the lines below dereference the options, which a failed parse does
        // not have.
        ASSERT_EQ(parse.options.has_value(), c.ok) << parse.error.toStdString();
        if (c.ok) {
            EXPECT_EQ(parse.options->help, c.help);
            // Compares optionals, so a row with {} demands that no scale is set, not some default.
            // With --scale given as 2 and then 3, the row expects 3.0: the last one wins.
            EXPECT_EQ(parse.options->scale, c.scale);
        } else {
            EXPECT_TRUE(parse.error.contains(QString::fromUtf8(c.error))) << parse.error.toStdString();
        }
    }
}

TEST(StartOptions, ExitWhenShownIsForTestsAndGoesWithTheScale)
{
    EXPECT_FALSE(ParseStartOptions({}).options->exitWhenShown);
    const StartParse parse = ParseStartOptions({"--exit-when-shown", "--scale", "2"});
    ASSERT_TRUE(parse.options) << parse.error.toStdString();
    EXPECT_TRUE(parse.options->exitWhenShown);
    EXPECT_EQ(parse.options->scale, 2.0);
    // The flag takes no value: one attached to it fails the whole parse.
    EXPECT_FALSE(ParseStartOptions({"--exit-when-shown=1"}).options);
}

// The choice multiplies the desktop's own factor; a factor Qt would not take counts as none.
TEST(StartOptions, ScaleFactorOnTopOfTheEnvironment)
{
    // A usable environment factor is multiplied by the scale: "1.25" and 1.5 give "1.875". For
    // "abc", "-1" and "0" the scale stands alone, so "-1" with 1.5 gives "1.5".
    const struct {
        const char* environment;
        double scale;
        const char* factor;
    } cases[] = {
        {"", 2, "2"},   {"1.5", 2, "3"},      {"2", 0.5, "1"}, {"1.25", 1.5, "1.875"},
        {"abc", 3, "3"}, {"-1", 1.5, "1.5"}, {"0", 2, "2"},
    };
    // The text itself is compared, so a whole number must come without decimals: "1.5" times 2 is
    // "3", not "3.0".
    for (const auto& c : cases)
        EXPECT_EQ(ScaleFactorFor(c.environment, c.scale), QByteArray(c.factor)) << c.environment << " " << c.scale;
}

} // namespace
} // namespace tarvelo
