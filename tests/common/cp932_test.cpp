// cp932_test.cpp: code page 932 conversion, including the characters where it differs from
// plain Shift-JIS and bytes that start no character.
#include "common/cp932.h"
#include "common/iconv_converter.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(Cp932, RoundTrips)
{
    struct Case { const char* utf8; QByteArray bytes; };
    const Case cases[] = {
        {"", QByteArray()},
        {"abc 123", "abc 123"},
        {"\\", "\\"},                                           // backslash, not yen
        {"～", QByteArray("\x81\x60", 2)},                      // U+FF5E wave dash of CP932
        {"駅前", QByteArray("\x89\x77\x91\x4F", 4)},
        {"①", QByteArray("\x87\x40", 2)},                       // NEC special row
        {"ｱ", QByteArray("\xB1", 1)},                           // half-width katakana
        {"・A", QByteArray("\x81\x45" "A", 3)},                   // the character that stands for bad bytes
    };
    for (const auto& k : cases) {
        const QString text = QString::fromUtf8(k.utf8);
        const auto enc = toCp932(text);
        ASSERT_TRUE(enc.has_value()) << k.utf8;
        EXPECT_EQ(*enc, k.bytes) << k.utf8;
        EXPECT_EQ(fromCp932(k.bytes), text) << k.utf8;
    }
}

TEST(Cp932, UnrepresentableText)
{
    const QString text = QString::fromUtf8("a😀b");
    EXPECT_FALSE(toCp932(text).has_value());
    EXPECT_EQ(toCp932Lossy(text), QByteArray("a?b"));
}

TEST(Cp932, BrokenBytesNeverFail)
{
    // A lone lead byte at the end, and one in the middle followed by an invalid trail byte.
    EXPECT_EQ(fromCp932(QByteArray("A\x89", 2)), QString::fromUtf8("A・"));
    const QString mid = fromCp932(QByteArray("\x89\x20Z", 3));
    EXPECT_TRUE(mid.endsWith(QLatin1Char('Z')));
    EXPECT_TRUE(mid.startsWith(QString::fromUtf8("・")));
}

TEST(Cp932, DecodingIntoATextReplacesItWholly)
{
    QString text = QString::fromUtf8("県立中央病院前バスターミナル");
    const QString copy = text; // shares the storage until written
    fromCp932(std::string_view("\x89\x77\x91\x4F", 4), text);
    EXPECT_EQ(text, QString::fromUtf8("駅前"));
    EXPECT_EQ(copy, QString::fromUtf8("県立中央病院前バスターミナル"));
    fromCp932(std::string_view("abc"), text);
    EXPECT_EQ(text, QStringLiteral("abc"));
    // No bytes make no text: an empty one stays empty, a null one null.
    fromCp932(std::string_view(), text);
    EXPECT_TRUE(text.isEmpty());
    QString none;
    fromCp932(std::string_view(), none);
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(fromCp932(QByteArray()).isNull());
}

// Whatever bytes a file holds, the text read from them is written back as bytes that read as
// the same text: what a settings file restores, it saves again unchanged.
TEST(Cp932, EveryDecodedTextSurvivesItsOwnEncoding)
{
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = -1; trail < 256; ++trail) {
            const char bytes[2] = {char(lead), char(trail)};
            const QString text = fromCp932(std::string_view(bytes, trail < 0 ? 1 : 2));
            ASSERT_EQ(fromCp932(toCp932Lossy(text)), text) << lead << " " << trail;
        }
    }
}

// Every two bytes read as the system's CP932 converter reads them: a pair it makes one character
// of is that character; any other pair is its first byte read alone, then its second.
TEST(Cp932, EveryPairReadsAsTheConverterReadsIt)
{
    IconvConverter iconv("UTF-8", "CP932");
    ASSERT_TRUE(iconv.ok());
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            const char bytes[2] = {char(lead), char(trail)};
            std::string utf8;
            bool failed = false;
            iconv.run(std::string_view(bytes, 2), utf8, [&](std::string&, std::string_view) -> size_t {
                failed = true;
                return 0;
            });
            const QString one = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
            const QString expected = !failed && one.size() == 1
                ? one
                : fromCp932(std::string_view(bytes, 1)) + fromCp932(std::string_view(bytes + 1, 1));
            ASSERT_EQ(fromCp932(std::string_view(bytes, 2)), expected) << lead << " " << trail;
        }
    }
}
