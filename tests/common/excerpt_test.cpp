// excerpt_test.cpp: long outside input cut to its first characters with its length; short input whole.
#include "board/qstring_printer.h"
#include "common/excerpt.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(Excerpt, ShortInputWholeLongInputCutWithItsLength)
{
    const QString forty(kExcerptChars, u'a');
    const struct {
        QString text, excerpt;
    } cases[] = {
        {QString(), QString()},
        {forty, forty},
        {forty + u'b', forty + QStringLiteral("…(41 characters)")},
        {QString(100000, u'停'), QString(kExcerptChars, u'停') + QStringLiteral("…(100000 characters)")},
        // A character outside the BMP at the cut goes whole into the "…".
        {QString(kExcerptChars - 1, u'a') + QStringLiteral("🚌🚌"),
         QString(kExcerptChars - 1, u'a') + QStringLiteral("…(41 characters)")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Excerpt(c.text), c.excerpt) << c.text.size();
}
