// ticket_template_test.cpp: placeholders filled from a stop's values, date and time layouts, and malformed placeholders refused.
#include "companion/ticket/ticket_template.h"

#include <gtest/gtest.h>

namespace {

using namespace companion::ticket;

// One-digit day, month, hour, minute, second and ticket number make padding visible. The numbering
// is given ready made, as it is not worked out from the route and position here.
FieldValues values()
{
    FieldValues v;
    v.stop = QStringLiteral("駅前");
    v.company = QStringLiteral("北浜交通");
    v.date = QDate(2024, 4, 5);
    v.time = QTime(8, 5, 9);
    v.route = 25;
    v.ticket = 7;
    v.position = 12;
    v.direction = 2;
    v.numbering = QStringLiteral("0252012");
    return v;
}

// Compiles and expands in one go. A source that does not compile is reported with its error and
// gives an empty text, so the calling test goes on to its next case.
QString filled(const char* source, const FieldValues& v = values())
{
    QString error;
    const std::optional<Template> t = compileTemplate(QString::fromUtf8(source), &error);
    EXPECT_TRUE(t) << source << ": " << error.toStdString();
    return t ? expand(*t, v) : QString();
}

TEST(TicketTemplate, FillsEachPlaceholder)
{
    // In layouts a single letter prints the bare number and a doubled one pads it: m.d gives 4.5
    // and mm月dd日 gives 04月05日. The letters mm mean the month in a date and the minutes in a time.
    // Doubled braces stand for one brace each and open no placeholder.
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"整理券", "整理券"},
        {"{ticket}番", "7番"},
        {"{ticket:3}", "007"},
        {"{route:2} {position:4}", "25 0012"},
        {"{route:1}", "25"}, // padding never cuts
        {"{stop}から乗車", "駅前から乗車"},
        {"{company}", "北浜交通"},
        {"{direction}/{numbering}", "2/0252012"},
        {"{date}", "2024/04/05"},
        {"{date:yy.m.d}", "24.4.5"},
        {"{date:yyyy年mm月dd日}", "2024年04月05日"},
        {"{time}", "08:05"},
        {"{time:h時mm分ss秒}", "8時05分09秒"},
        {"{{ticket}} }}", "{ticket} }"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filled(c.source), QString::fromUtf8(c.expected)) << c.source;
}

TEST(TicketTemplate, MissingDateOrTimePrintsNothingOfItsLayout)
{
    FieldValues v = values();
    // With no value, the layout's own characters such as 年 and the colon go too; only the brackets
    // outside the placeholders remain.
    v.date.reset();
    v.time.reset();
    EXPECT_EQ(filled("[{date:yyyy年m月d日}][{time:hh:mm}]", v), QStringLiteral("[][]"));
}

TEST(TicketTemplate, NegativeNumbersKeepTheirSign)
{
    // The width counts digits and not the sign, so -5 at width 3 takes four characters.
    EXPECT_EQ(paddedNumber(-5, 3), QStringLiteral("-005"));
    // The smallest int has no positive counterpart, so negating it as an int would overflow. It is
    // spelled as a subtraction because 2147483648 does not fit an int literal either.
    EXPECT_EQ(paddedNumber(-2147483647 - 1, 0), QStringLiteral("-2147483648"));
}

TEST(TicketTemplate, MalformedPlaceholdersAreRefused)
{
    // Placeholder names are case-sensitive, digit counts of 0 and 10 are both out of range, and a
    // text such as {stop} cannot be padded. Only a fragment of each message is compared.
    const struct {
        const char* source;
        const char* says;
    } cases[] = {
        {"{fare}", "unknown placeholder {fare}"},
        {"{Ticket}", "unknown placeholder {Ticket}"},
        {"{ticket", "without its"},
        {"ticket}", "lone"},
        {"{ticket:0}", "digit count"},
        {"{ticket:10}", "digit count"},
        {"{ticket:x}", "digit count"},
        {"{stop:3}", "takes no"},
        {"{date:}", "empty layout"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so that a message left from an earlier one cannot satisfy the
        // check.
        QString error;
        EXPECT_FALSE(compileTemplate(QString::fromUtf8(c.source), &error)) << c.source;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << c.source << ": " << error.toStdString();
    }
}

TEST(TicketTemplate, NumericOnlyForDigitsAndNumbers)
{
    // The answer depends on the template and not on values. A date counts as not numeric even in a
    // layout of digits only, and a single letter or trailing space is enough to spoil a template,
    // while literal digits are fine.
    const struct {
        const char* source;
        bool numeric;
    } cases[] = {
        {"{numbering}", true}, {"9{route:3}{direction}{position:3}", true}, {"{ticket:2}00", true},
        {"{stop}", false},     {"{date:yyyymmdd}", false},                  {"A{ticket}", false},
        {"{ticket} ", false},
    };
    for (const auto& c : cases) {
        QString error;
        const std::optional<Template> t = compileTemplate(QString::fromUtf8(c.source), &error);
        ASSERT_TRUE(t) << c.source;
        EXPECT_EQ(t->numeric(), c.numeric) << c.source;
    }
}

} // namespace
