// settings_codec_test.cpp: the byte layout of the settings file: its size, block 2, texts, block 10 and short files.
#include "common/cp932.h"
#include "options/option_store.h"
#include "settings/settings_codec.h"
#include "settings/settings_layout.h"
#include "settings/settings_transfer.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// The image of a first run, every text empty.
SettingsImage startUpImage()
{
    OptionStore store;
    // The 742 bytes hold only with every text empty, so this one is cleared too.
    store.setText(u"Label10", QString());
    SettingsImage image;
    GetOptionInfo(store, image);
    return image;
}

// An image in which every field holds a value of its own.
SettingsImage distinctImage()
{
    SettingsImage image;
    int n = 1;
    for (const Field& field : SettingsLayout()) {
        // Int16 fields get -1, -2 and so on, which shows a lost sign. Int32 fields get multiples
        // of 70001, which do not fit in 16 bits, so a field read at the wrong width comes back
        // changed.
        if (field.type == FileType::String)
            image.optionTexts.insert(field.option.toString(), QStringLiteral("D:\\バス\\項目%1").arg(n));
        else
            SetFieldNumber(image, field, field.type == FileType::Int16 ? -n : n * 70001);
        ++n;
    }
    return image;
}

TEST(SettingsCodec, FileWithEveryTextEmptyIs742Bytes)
{
    EXPECT_EQ(EncodeSettings(startUpImage()).size(), 742);
    // An image without any option entries has the same size: a missing entry still takes its place
    // in the file, a text as a zero count of two bytes.
    EXPECT_EQ(EncodeSettings(SettingsImage{}).size(), 742);
}

TEST(SettingsCodec, Block2AtStartUp)
{
    const QByteArray bytes = EncodeSettings(startUpImage());
    // The first row is a check box, three colours of four bytes, a list index and another check
    // box. The second is eight option buttons, -1 for chosen and 0 for not. The third is the zero
    // counts of three empty texts.
    const QByteArray expected = QByteArray::fromHex(
        "0100" "ffffff00" "c0ffc000" "ffc08000" "0000" "0000"
        "ffff" "0000" "ffff" "0000" "ffff" "0000" "ffff" "0000"
        "0000" "0000" "0000");
    ASSERT_EQ(expected.size(), 40);
    EXPECT_EQ(bytes.mid(4, 40).toHex(' '), expected.toHex(' ')); // block 1 is two empty texts
}

TEST(SettingsCodec, JapaneseTextIsStoredAsItsCp932ByteCount)
{
    SettingsImage image;
    const QString folder = QStringLiteral("C:\\路線バス\\運賃データ");
    image.optionTexts.insert(QStringLiteral("Text2(0)"), folder);
    const QByteArray sjis = *toCp932(folder);
    ASSERT_EQ(sjis.size(), 22); // 4 one-byte and 9 two-byte characters, not 13

    const QByteArray bytes = EncodeSettings(image);
    // The count is stored low byte first, here 16 00 for 22. The casts keep a byte above 7F from
    // being sign-extended where char is signed.
    EXPECT_EQ(quint8(bytes[0]) | quint8(bytes[1]) << 8, sjis.size());
    EXPECT_EQ(bytes.mid(2, sjis.size()), sjis);
    // The two count bytes are already part of the 742, so only the text itself is added.
    EXPECT_EQ(bytes.size(), 742 + sjis.size());
    EXPECT_EQ(DecodeSettings(bytes)->optionTexts.value(QStringLiteral("Text2(0)")), folder);
}

TEST(SettingsCodec, EveryFieldSurvivesTheRoundTrip)
{
    const SettingsImage image = distinctImage();
    const std::optional<SettingsImage> back = DecodeSettings(EncodeSettings(image));
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == image);
}

TEST(SettingsCodec, CellCountIsReadButAlways84EntriesFollow)
{
    SettingsImage image = distinctImage();
    // The count differs from the number of cells on purpose: it must come back as 7 while all the
    // cells are still read.
    image.cellCount = 7;
    const std::optional<SettingsImage> back = DecodeSettings(EncodeSettings(image));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cellCount, 7);
    EXPECT_TRUE(back->cells == image.cells);
}

TEST(SettingsCodec, EveryShortenedFileIsRefusedAndLongerOnesRead)
{
    const QByteArray bytes = EncodeSettings(distinctImage());
    // Tries each proper prefix, from no bytes at all to one byte short, so a cut inside a count, a
    // text or a number is covered.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        ASSERT_FALSE(DecodeSettings(QByteArrayView(bytes).first(size))) << size;
    EXPECT_TRUE(DecodeSettings(bytes + QByteArray("extra")));
}

TEST(SettingsCodec, TextCountBeyondTheEndIsRefused)
{
    QByteArray bytes(100, '\0');
    // A count of FF FF with only 98 bytes after it.
    bytes[0] = char(0xFF);
    bytes[1] = char(0xFF);
    EXPECT_FALSE(DecodeSettings(bytes));
}

TEST(SettingsCodec, OverlongTextIsCutToWhatItsCountCanSay)
{
    SettingsImage image;
    image.optionTexts.insert(QStringLiteral("txtSeiriPlgDir"), QString(40000, QChar(u'停')));
    const std::optional<SettingsImage> back = DecodeSettings(EncodeSettings(image));
    ASSERT_TRUE(back);
    // Each character takes two bytes, and a 16-bit count reaches 65535. 32767 characters make
    // 65534 bytes; one more would not fit, and the odd byte left over must not become half a
    // character.
    EXPECT_EQ(back->optionTexts.value(QStringLiteral("txtSeiriPlgDir")), QString(32767, QChar(u'停')));
}

TEST(SettingsLayout, EveryOptionHasOneFieldOfItsKind)
{
    for (const OptionInfo& info : OptionTable()) {
        int found = 0;
        for (const Field& field : SettingsLayout()) {
            // The layout also holds fields that are not options, which have no entry in the option
            // table.
            if (field.home != FieldHome::Option || field.option != info.name)
                continue;
            ++found;
            const FileType expected = info.kind == OptionKind::Text     ? FileType::String
                                    : info.kind == OptionKind::Colour   ? FileType::Int32
                                                                         : FileType::Int16;
            EXPECT_EQ(field.type, expected) << info.name.toString().toStdString();
        }
        // Zero would mean an option that is never saved, two an option written twice.
        EXPECT_EQ(found, 1) << info.name.toString().toStdString();
    }
}

} // namespace
} // namespace tarvelo
