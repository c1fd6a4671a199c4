// settings_golden_test.cpp: a complete settings file written by hand, field by field, held against what is saved and loaded.
#include "common/recording_sink.h"
#include "options/option_store.h"
#include "settings/recording_host.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "changed_options.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

namespace tarvelo {
namespace {

// The bytes of a settings file appended one field at a time, little-endian, and the image
// that holds the same values. With `distinct`, every field takes a number or text of its own
// instead of the value given, so that any two fields that trade places change the bytes.
class HandBuiltFile {
public:
    // Pass true only for tests of the codec: the numbers it makes up are not ones the controls
    // accept, so LoadIni would refuse them.
    explicit HandBuiltFile(bool distinct) : distinct_(distinct) {}

    // Every method below adds to both members, so the bytes and the image stay two forms of the
    // same settings.
    QByteArray bytes;
    SettingsImage image;

    // The slot and the value must have the same type, and its size decides how many bytes are
    // written. That is why callers spell out qint16(...) or qint32(...).
    template <typename T>
    void number(T& slot, T value)
    {
        static_assert(sizeof(T) == 2 || sizeof(T) == 4);
        ++count_;
        // Check1 is the third field, so it becomes 0x0103 and is stored as 03 01. The colour after
        // it becomes 0x01010004, stored as 04 00 01 01. Neither half of a 4-byte number is zero,
        // so a half that is dropped shows.
        if (distinct_)
            value = T(sizeof(T) == 2 ? 0x0100 + count_ : 0x01010000 + count_);
        slot = value;
        // The unsigned type makes the shift well defined for negative numbers: -1 gives FF FF.
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes.append(char((std::make_unsigned_t<T>(value) >> (8 * i)) & 0xFF));
    }
    void option16(const char* name, qint16 value)
    {
        // The image is filled from the slot and not from the argument, because number() may have
        // replaced the value.
        qint16 slot = 0;
        number(slot, value);
        image.optionNumbers.insert(QString::fromUtf8(name), slot);
    }
    void option32(const char* name, qint32 value)
    {
        qint32 slot = 0;
        number(slot, value);
        image.optionNumbers.insert(QString::fromUtf8(name), slot);
    }
    // A text given as its CP932 bytes and as what they read.
    void text(const char* name, const QByteArray& cp932, const QString& shown)
    {
        ++count_;
        // The made-up texts are F1, F2 and so on, plain ASCII, which reads the same in CP932 and
        // Latin-1.
        const QByteArray stored = distinct_ ? "F" + QByteArray::number(count_) : cp932;
        // The count is of bytes, not characters, low byte first: the folder with 運賃 has 3 + 4
        // bytes and starts with 07 00.
        bytes.append(char(stored.size() & 0xFF)).append(char(stored.size() >> 8)).append(stored);
        image.optionTexts.insert(QString::fromUtf8(name), distinct_ ? QString::fromLatin1(stored) : shown);
    }

private:
    bool distinct_;
    // Numbers and texts share the one counter, so no number is given out twice.
    int count_ = 0;
};

// The CP932 bytes are spelled out so that the expected file does not depend on the program's own
// conversion.
const QByteArray kUnchin("\x89\x5e\x92\xc0");   // 運賃
const QByteArray kHousou("\x95\xfa\x91\x97");   // 放送
const QByteArray kShinai("\x8e\x73\x93\xe0");   // 市内

// The eleven blocks in file order, every value one the controls accept, and neighbouring
// fields of one kind apart wherever two values allow it.
HandBuiltFile settingsFile(bool distinct)
{
    HandBuiltFile f(distinct);
    SettingsImage& i = f.image;
    // Block 1: folders
    f.text("Text2(0)", "D:\\" + kUnchin, QStringLiteral("D:\\運賃"));
    f.text("Text2(1)", "/data/" + kHousou, QStringLiteral("/data/放送"));
    // Block 2: panel and ticket-number labels
    f.option16("Check1", 0);
    // Stored low byte first, as 30 20 10 00.
    f.option32("Command5(0)", 0x00102030);
    f.option32("Command5(1)", 0x00405060);
    f.option32("Command5(2)", 0x00708090);
    // Below 12, the index that this list refuses.
    f.option16("Combo2", 7);
    f.option16("Check2", 1);
    // The buttons stand in the file in the order 0, 1, 7, 6, 3, 2, 4, 5, not by index. Each two
    // neighbours form a pair with one button at -1, and the pairs alternate so that a swap within
    // one shows.
    f.option16("Option3(0)", 0);
    f.option16("Option3(1)", -1);
    f.option16("Option3(7)", -1);
    f.option16("Option3(6)", 0);
    f.option16("Option3(3)", 0);
    f.option16("Option3(2)", -1);
    f.option16("Option3(4)", -1);
    f.option16("Option3(5)", 0);
    f.text("txtSelectPanel(0)", "/p/off.bmp", QStringLiteral("/p/off.bmp"));
    f.text("txtSelectPanel(1)", "/p/on1.gif", QStringLiteral("/p/on1.gif"));
    f.text("txtSelectPanel(2)", "/p/on2.jpg", QStringLiteral("/p/on2.jpg"));
    // Block 3: digit cells and information digits
    f.option32("Command8(0)", 0x000A0B0C);
    f.option32("Command8(1)", 0x000D0E0F);
    f.option32("Command8(2)", 0x00112233);
    f.option16("Check3(0)", 1);
    f.option16("Combo4(0)", 11);
    f.option16("Check3(4)", 0);
    f.option16("Check3(1)", 1);
    f.option16("Combo4(1)", 22);
    f.option16("Check3(2)", 0);
    f.option16("Combo4(2)", 33);
    f.option16("Check3(3)", 1);
    // Index 4 comes before index 3 in the file, and its value stays below 150, which this list
    // refuses.
    f.option16("Combo4(4)", 144);
    f.option16("Combo4(3)", 55);
    // Block 4: stop-name strip
    f.option32("Command9(0)", 0x00445566);
    f.option32("Command9(1)", 0x00778899);
    f.option16("Combo3", 2);
    f.option16("Check4", 1);
    // Block 5: sounds
    f.text("txtSelectSound(0)", "/s/route.wav", QStringLiteral("/s/route.wav"));
    f.text("txtSelectSound(1)", "/s/reset.wav", QStringLiteral("/s/reset.wav"));
    f.option16("Option2(0)", 0);
    f.option16("Option2(1)", -1);
    f.option16("Option6(0)", -1);
    f.option16("Option6(1)", 0);
    // The sound texts do not follow their indexes either: 7 to 10 come before 3 to 6.
    f.text("txtSelectSound(7)", "/s/step.mp3", QStringLiteral("/s/step.mp3"));
    f.option16("Combo1", 98);
    f.text("txtSelectSound(8)", "/s/c1.wav", QStringLiteral("/s/c1.wav"));
    f.text("txtSelectSound(9)", "/s/c2.wav", QStringLiteral("/s/c2.wav"));
    f.text("txtSelectSound(10)", "/s/c3.wav", QStringLiteral("/s/c3.wav"));
    f.option16("Option2(2)", -1);
    f.option16("Option2(3)", 0);
    f.option16("Option7(0)", 0);
    f.option16("Option7(1)", -1);
    f.text("txtSelectSound(3)", "/s/pre.mid", QStringLiteral("/s/pre.mid"));
    f.text("txtSelectSound(4)", "/s/f1.wav", QStringLiteral("/s/f1.wav"));
    f.text("txtSelectSound(5)", "/s/f2.wav", QStringLiteral("/s/f2.wav"));
    f.text("txtSelectSound(6)", "/s/f3.wav", QStringLiteral("/s/f3.wav"));
    // Block 6: ticket preview
    f.option16("chkUseSeiriPrev", 1);
    f.text("txtSeiriPlgDir", "/t/" + kShinai + ".4SP", QStringLiteral("/t/市内.4SP"));
    f.option16("Option4(0)", 0);
    f.option16("Option4(1)", 0);
    // The third button is the chosen one, which a load turns into mode 2.
    f.option16("Option4(2)", -1);
    f.text("Label10", "2008/04/05", QStringLiteral("2008/04/05"));
    // Block 7: console, edges in 1/1440 inch
    f.number(i.console.HiddenFrame, qint16(1));
    f.number(i.console.HScroll1_0, qint32(1234));
    f.number(i.console.HScroll1_1, qint32(2345));
    f.number(i.console.Check2, qint16(0));
    f.number(i.console.Check4, qint16(1));
    // 1500 pixels of 15 units are 22500, and the 900 of the top edge are 13500.
    f.number(i.console.Left, qint32(1500 * 15));
    f.number(i.console.Top, qint32(900 * 15));
    // Block 8: board
    f.number(i.board.Left, qint32(-40 * 15));
    f.number(i.board.Top, qint32(1200 * 15));
    // Block 9: the colour picker's custom colours
    for (int k = 0; k < kCustColorCount; ++k)
        f.number(i.CustColors[size_t(k)], RGB(k, 100 + k, 200 + k));
    // Block 10: cell count
    f.number(i.cellCount, qint16(84));
    // Block 11: Shift, ZeroMode, FillZero of fare cells 1..84
    for (int k = 0; k < kFareCellCount; ++k) {
        DegitCellInfo& cell = i.cells[size_t(k)];
        // The three numbers of a cell start at shifted points of their cycles: cell 1 holds 0, 1,
        // 2 and cell 84 holds 3, 0, 0. Cells next to each other therefore differ.
        f.number(cell.Shift, qint16(k % 4));
        f.number(cell.ZeroMode, qint16((k + 1) % 4));
        f.number(cell.FillZero, qint16((k + 2) % 5));
    }
    return f;
}

// The offset of the first byte that differs, -1 when none does.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    for (qsizetype k = 0; k < std::min(a.size(), b.size()); ++k)
        if (a[k] != b[k])
            return k;
    // When one array is the beginning of the other, the difference is at the shorter one's end:
    // 740 bytes against the same 740 and two more give 740.
    return a.size() == b.size() ? -1 : std::min(a.size(), b.size());
}

TEST(SettingsGoldenFile, EveryFieldStandsWhereTheBlockTablesPutIt)
{
    // Two fields of equal value could trade places unnoticed, so the layout is checked with the
    // distinct values. They go only through the codec, which does not judge them.
    const HandBuiltFile file = settingsFile(true);
    EXPECT_EQ(firstDifference(EncodeSettings(file.image), file.bytes), -1);
    const std::optional<SettingsImage> read = DecodeSettings(file.bytes);
    ASSERT_TRUE(read);
    // Compared with the hand-built image and not with a second encoding, so an error made alike in
    // both directions still shows.
    EXPECT_TRUE(*read == file.image);
}

class SettingsGoldenFileOnDisk : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("tarvelo.in4")); }

    QTemporaryDir dir;
    RecordingSink sink;
    // Built with the plain values, since these tests pass through the store and the load, which
    // refuse values out of range.
    const HandBuiltFile file = settingsFile(false);
};

TEST_F(SettingsGoldenFileOnDisk, SavedFromTheWindowsHoldingItsValues)
{
    const SettingsImage& image = file.image;
    OptionStore store;
    for (auto it = image.optionTexts.cbegin(); it != image.optionTexts.cend(); ++it)
        ASSERT_TRUE(store.setText(it.key(), it.value())) << it.key().toStdString();
    for (auto it = image.optionNumbers.cbegin(); it != image.optionNumbers.cend(); ++it) {
        // The image keeps colours and states in one map, but the store has a setter for each, so
        // the option's kind picks it. The setter's result is asserted because a refused value
        // would otherwise appear only as a byte difference later.
        const bool set = FindOption(it.key())->kind == OptionKind::Colour ? store.setColour(it.key(), Colour(it.value()))
                                                                          : store.setState(it.key(), qint16(it.value()));
        ASSERT_TRUE(set) << it.key().toStdString();
    }
    store.setCustColors(image.CustColors);
    RecordingHost host;
    host.cellInfo = image.cells;
    // In pixels, where the hand-built file has units of 15 to the pixel; the save has to do the
    // conversion.
    host.console = {{1500, 900}, {1234, 2345}, 1, 0, 1};
    host.board = {-40, 1200};

    SaveIni(host, store, path());
    QFile saved(path());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Gives the offset of the first wrong byte, which can be looked up in the blocks above, where
    // comparing whole arrays would print both files.
    EXPECT_EQ(firstDifference(saved.readAll(), file.bytes), -1);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SettingsGoldenFileOnDisk, LoadedIntoTheWindows)
{
    {
        // The inner block closes the file, which writes out its buffer, before LoadIni opens it.
        QFile out(path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(file.bytes), file.bytes.size());
    }
    OptionStore store;
    RecordingHost host;
    LoadIni(host, store, path());
    EXPECT_TRUE(sink.messages.empty());

    const SettingsImage& image = file.image;
    // Takes in every option and custom colour, so a field that the load leaves out shows as a
    // start-up value.
    ExpectSameValues({image.optionNumbers, image.optionTexts, image.CustColors}, ValuesOf(store));
    EXPECT_EQ(host.cellInfo, image.cells);
    EXPECT_EQ(host.console.position, QPoint(1500, 900));
    EXPECT_EQ(host.console.HScroll1, (std::array<qint32, 2>{1234, 2345}));
    EXPECT_EQ(host.console.HiddenFrame, 1);
    EXPECT_EQ(host.console.Check2, 0);
    EXPECT_EQ(host.console.Check4, 1);
    EXPECT_EQ(host.board, QPoint(-40, 1200));
}

} // namespace
} // namespace tarvelo
