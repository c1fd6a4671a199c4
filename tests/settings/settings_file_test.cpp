// settings_file_test.cpp: SaveIni and LoadIni end to end: round trip, restore order, failures and their messages.
#include "common/bounded_child.h"
#include "common/recording_sink.h"
#include "common/hostile_stand_ins.h"
#include "options/option_store.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/settings_layout.h"
#include "settings/recording_host.h"
#include "changed_options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace tarvelo {
namespace {

// Runs SaveIni and LoadIni on real files in a temporary folder, with an OptionStore for the
// options and a RecordingHost for the windows. The fixture's sink collects the messages they
// report. Tests that need a bad or unusual value go through saveWith, which saves, decodes,
// changes the image and encodes it again, because the values are judged on loading and not by the
// codec. The recorded calls then tell how far a load came before it stopped. The two byte helpers
// read and write files whole, and reading gives an empty array when the file cannot be opened.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every option away from its start-up value, and every window value set.
void changeEverything(OptionStore& store, RecordingHost& host)
{
    // The values differ from the start-up ones so that a setting missing from the save or the load
    // cannot pass by already being equal.
    ChangeEveryOption(store);
    for (int i = 0; i < kFareCellCount; ++i)
        host.cellInfo[size_t(i)] = {qint16(i % 4), qint16(i % 3), qint16(i % 5)};
    host.board = {-40, 1200};
    // In order: position, the two scroll values, HiddenFrame, Check2, Check4.
    host.console = {{1500, 900}, {2000, 3000}, 1, 1, 1};
}

// Each test gets a fresh folder and an empty message list. A test that loads several times has to
// clear the messages itself.
class SettingsFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("tarvelo.in4")); }

    // A file saved from the start-up values, then changed field by field before loading.
    void saveWith(void (*change)(SettingsImage&))
    {
        OptionStore store;
        RecordingHost host;
        SaveIni(host, store, path());
        std::optional<SettingsImage> image = DecodeSettings(readBytes(path()));
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(image);
        change(*image);
        writeBytes(path(), EncodeSettings(*image));
    }

    QTemporaryDir dir;
    RecordingSink sink;
};

TEST_F(SettingsFileTest, SavingAndLoadingReproducesEverySetting)
{
    OptionStore saved;
    RecordingHost before;
    changeEverything(saved, before);
    SaveIni(before, saved, path());

    // A new store and host, so that a value can only have come from the file.
    OptionStore loaded;
    RecordingHost after;
    LoadIni(after, loaded, path());
    EXPECT_TRUE(sink.messages.empty());

    ExpectSameValues(ValuesOf(saved), ValuesOf(loaded));
    EXPECT_EQ(after.cellInfo, before.cellInfo);
    EXPECT_EQ(after.board, before.board);
    EXPECT_EQ(after.console.position, before.console.position);
    EXPECT_EQ(after.console.HScroll1, before.console.HScroll1);
    EXPECT_EQ(after.console.HiddenFrame, 1);
    EXPECT_EQ(after.console.Check2, 1);
    EXPECT_EQ(after.console.Check4, 1);
    // Colours are not stored for each cell: the load passes the Command8 options to the cells, the
    // clock and the preview, and the Command9 ones to the strip. Index 83 is the last cell, number
    // 84.
    EXPECT_EQ(after.cellColours[83].DegitForeColor, saved.colour(u"Command8(2)"));
    EXPECT_EQ(after.clockColours.BackColor, saved.colour(u"Command8(0)"));
    EXPECT_EQ(after.previewColours.BaseForeColor, saved.colour(u"Command8(1)"));
    EXPECT_EQ(after.stripFore, saved.colour(u"Command9(1)"));
}

TEST_F(SettingsFileTest, LoadRestoresInItsOrder)
{
    OptionStore store;
    RecordingHost host;
    // Mode 2 comes back as the call Option4_Click 2.
    host.backlight = 2;
    host.console = {{100, 200}, {1, 0}, 0, 0, 0};
    host.board = {3, 4};
    store.setText(u"txtSeiriPlgDir", QStringLiteral("/opt/plugins/路線.4SP"));
    SaveIni(host, store, path());
    LoadIni(host, store, path());
    // The order matters to LoadIni's callers and to the failure tests below, which read from the
    // last call where a load stopped. Of the 84 cells the host logs only the first and last.
    const QStringList expected{
        "restoreFareCell 1", "restoreFareCell 84", "setClockColours", "setStripColours",
        "Option4_Click 2", "setPreviewColours", "SetPlgin /opt/plugins/路線.4SP",
        "setConsolePosition 100,200", "setScrollValue 0 1", "setScrollValue 1 0",
        "setConsoleCheck4 0", "setConsoleCheck2 0", "Frame1_DblClick 0",
        "setBoardPosition 3,4", "SetProp",
    };
    EXPECT_EQ(host.calls, expected);
}

TEST_F(SettingsFileTest, PositionsAreKeptIn1440thsOfAnInch)
{
    RecordingHost host;
    // One pixel is 15 units, 1440 divided by 96 pixels an inch: 7 becomes 105, hex 69, and -2
    // becomes -30, stored as e2 ff ff ff.
    host.board = {7, -2};
    OptionStore store;
    SaveIni(host, store, path());
    const QByteArray bytes = readBytes(path());
    // Counted from the end because the texts before it vary in length. After the board's 8 bytes
    // come 68 bytes of custom colours, the 2-byte cell count, and 84 cells of three 2-byte
    // numbers, 504 bytes.
    const qsizetype boardAt = bytes.size() - 504 - 2 - 68 - 8;
    EXPECT_EQ(bytes.mid(boardAt, 8).toHex(' '), QByteArray("69 00 00 00 e2 ff ff ff")); // 105, -30

    // 1000 / 15 is 66.67 and gives 67; 22 / 15 is 1.47 and gives 1. Cutting off the fraction would
    // give 66.
    saveWith([](SettingsImage& image) { image.board = {1000, 22}; });
    LoadIni(host, store, path());
    EXPECT_EQ(host.board, QPoint(67, 1)); // rounded to the nearest pixel
}

TEST_F(SettingsFileTest, MissingFileIsSilentAndChangesNothing)
{
    OptionStore store;
    RecordingHost host;
    LoadIni(host, store, path());
    // An empty path and a path in a folder that does not exist count as a missing file too.
    LoadIni(host, store, QString());
    LoadIni(host, store, dir.filePath(QStringLiteral("no-such-folder/tarvelo.in4")));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(host.calls.isEmpty());
    // -1 is the start-up value, a list with nothing selected.
    EXPECT_EQ(store.state(u"Combo3"), -1);
}

TEST_F(SettingsFileTest, ShortFileFailsBeforeAnythingIsRestored)
{
    OptionStore store;
    RecordingHost host;
    SaveIni(host, store, path());
    // Everything before block 11 takes 238 bytes plus the texts, so all the earlier blocks are
    // whole here. That no restore call is made shows that the file is decoded to its end before
    // the first value is applied.
    writeBytes(path(), readBytes(path()).left(700)); // ends inside block 11
    // Set after the save, so that the 2 differs from the value in the file and would be
    // overwritten if the load applied anything.
    store.setState(u"Combo3", 2);
    LoadIni(host, store, path());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              QStringLiteral("エラー Code:62\r\n内容:ファイルにこれ以上データがありません。\r\n"
                             "モジュール:mdlIniIo.LoadIni()"));
    EXPECT_EQ(sink.messages[0].title, kAppTitle);
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(store.state(u"Combo3"), 2);
}

TEST_F(SettingsFileTest, UnreadableFileGivesTheLoadMessage)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tarvelo.in4"))); // a folder where the file should be
    OptionStore store;
    RecordingHost host;
    LoadIni(host, store, path());
    ASSERT_EQ(sink.messages.size(), 1u);
    // Something that exists but cannot be opened is reported, unlike a missing file, which is
    // passed over in silence.
    EXPECT_TRUE(sink.messages[0].text.startsWith(QStringLiteral("エラー Code:75\r\n")));
    EXPECT_TRUE(host.calls.isEmpty());
}

// A pipe or a device in the file's place is refused unopened, as a file that cannot be opened is;
// the next start with a good file loads it.
TEST_F(SettingsFileTest, SpecialFilesGiveTheLoadMessageAndAGoodFileStillLoads)
{
    // Opening a pipe to read waits for a writer, and a read of /dev/zero never reaches an end, so
    // a load that did either would hang the test run without a bound.
    test::ExpectBounded([this] {
        for (const auto& special : {test::Special::Fifo, test::Special::DevZero}) {
            sink.messages.clear();
            OptionStore store;
            RecordingHost host;
            // The enumerator's number makes the name, so the two special files do not collide in
            // the one folder.
            LoadIni(host, store, test::MakeSpecial(dir, QString::number(int(special)) + ".in4", special));
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_TRUE(sink.messages[0].text.startsWith(QStringLiteral("エラー Code:75\r\n")));
            EXPECT_TRUE(host.calls.isEmpty());
        }
        saveWith([](SettingsImage& image) { image.board = {1500, 3000}; });
        sink.messages.clear();
        OptionStore store;
        RecordingHost host;
        LoadIni(host, store, path());
        EXPECT_TRUE(sink.messages.empty());
        // 1500 / 15 and 3000 / 15.
        EXPECT_EQ(host.board, QPoint(100, 200));
    });
}

TEST_F(SettingsFileTest, RefusedValueStopsTheLoadWhereItFails)
{
    struct Case {
        const char* what;
        void (*change)(SettingsImage&);
        int code;
        const char* lastCall; // the last restore that still ran
    };
    // The rows also pin the order of restoring. Combo2 is refused while setStripColours is the
    // last call, Combo4(4) after Option4_Click, and Combo1 after setPreviewColours. An interval of
    // 70000 does not fit in 16 bits and fails with code 6 before the second bar is set, so the
    // first bar's call is the last one.
    const Case cases[] = {
        {"column list beyond its end", [](SettingsImage& i) { i.optionNumbers["Combo4(4)"] = 150; }, 380,
         "Option4_Click 0"},
        {"numbering list beyond its end", [](SettingsImage& i) { i.optionNumbers["Combo2"] = 12; }, 380,
         "setStripColours"},
        {"list index below -1", [](SettingsImage& i) { i.optionNumbers["Combo1"] = -2; }, 380,
         "setPreviewColours"},
        {"check box neither clear nor ticked", [](SettingsImage& i) { i.optionNumbers["chkUseSeiriPrev"] = 2; }, 380,
         "setPreviewColours"},
        {"scroll speed beyond its bar", [](SettingsImage& i) { i.console.HScroll1_0 = 0; }, 380,
         "setConsolePosition 0,0"},
        {"scroll interval beyond 16 bits", [](SettingsImage& i) { i.console.HScroll1_1 = 70000; }, 6,
         "setScrollValue 0 1"},
        {"no such entry frame", [](SettingsImage& i) { i.console.HiddenFrame = 2; }, 340, "setConsoleCheck2 0"},
    };
    for (const Case& c : cases) {
        sink.messages.clear();
        // Saves a new file from the start-up values for each case, so one case's bad value does
        // not reach the next.
        saveWith(c.change);
        OptionStore store;
        RecordingHost host;
        LoadIni(host, store, path());
        ASSERT_EQ(sink.messages.size(), 1u) << c.what;
        EXPECT_TRUE(sink.messages[0].text.startsWith(QStringLiteral("エラー Code:%1\r\n内容:").arg(c.code)))
            << c.what;
        EXPECT_TRUE(sink.messages[0].text.endsWith(QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()")));
        // last() must not be called on an empty list, hence the assertion that stops the test.
        ASSERT_FALSE(host.calls.isEmpty()) << c.what;
        EXPECT_EQ(host.calls.last(), QString::fromUtf8(c.lastCall)) << c.what;
        // SetProp is the final step of a complete load.
        EXPECT_FALSE(host.calls.contains(QStringLiteral("SetProp"))) << c.what;
    }
}

TEST_F(SettingsFileTest, AppliedValuesStayAfterAFailure)
{
    saveWith([](SettingsImage& i) {
        // The text is restored before the lists, and Combo4(4) before Combo4(3), as in the file.
        // The 5 is a valid value that is lost only because it comes after the refused 150.
        i.optionTexts["Text2(0)"] = QStringLiteral("/data/運賃");
        i.optionNumbers["Combo4(4)"] = 150;
        i.optionNumbers["Combo4(3)"] = 5;
    });
    OptionStore store;
    RecordingHost host;
    LoadIni(host, store, path());
    EXPECT_EQ(store.text(u"Text2(0)"), QStringLiteral("/data/運賃"));
    EXPECT_EQ(store.state(u"Combo4(4)"), 0); // refused
    EXPECT_EQ(store.state(u"Combo4(3)"), 0); // after the failure: not restored
}

TEST_F(SettingsFileTest, EveryListMayStayUnselected)
{
    const QStringView lists[] = {u"Combo2", u"Combo4(0)", u"Combo4(1)", u"Combo4(2)", u"Combo4(4)",
                                 u"Combo4(3)", u"Combo3", u"Combo1"};
    saveWith(UnselectEveryList);
    OptionStore store;
    // Any value but -1 would do; it shows that the load itself clears the selection.
    for (QStringView list : lists)
        store.setState(list, 3);
    RecordingHost host;
    LoadIni(host, store, path());
    EXPECT_TRUE(sink.messages.empty());
    for (QStringView list : lists)
        EXPECT_EQ(store.state(list), -1) << list.toString().toStdString();
    EXPECT_EQ(host.calls.last(), QStringLiteral("SetProp"));
}

TEST_F(SettingsFileTest, FailedSaveLeavesThePreviousFileWhole)
{
    OptionStore store;
    RecordingHost host;
    store.setText(u"Text2(0)", QStringLiteral("/data/前回"));
    SaveIni(host, store, path());
    const QByteArray previous = readBytes(path());
    ASSERT_FALSE(previous.isEmpty());

    // a disk that fills up after 300 bytes
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write past the limit returns an error to SaveIni; the default
    // action would end the test process.
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit small = oldLimit;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards. The file needs at least 742 bytes, so 300 stops the write partway.
    small.rlim_cur = 300;
    setrlimit(RLIMIT_FSIZE, &small);
    // A different text from the first save, so that the old and new contents can be told apart.
    store.setText(u"Text2(0)", QStringLiteral("/data/今回"));
    SaveIni(host, store, path());
    // Both are put back before any assertion can leave the test, and the limit goes first, so that
    // the default signal action is not in force while the limit is still low.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(sink.messages.size(), 1u);
    // A failed save gives the code and the text but no module line, which the load messages do
    // have.
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("エラー Code:61\r\n内容:ディスクの空き容量が不足しています。"));
    EXPECT_EQ(readBytes(path()), previous);
    // The unfinished temporary file must be gone as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tarvelo.in4")});
}

TEST_F(SettingsFileTest, SaveIntoAMissingFolderReportsIt)
{
    OptionStore store;
    RecordingHost host;
    // A plain file stands where the path needs a folder, so nothing can be created below it.
    writeBytes(dir.filePath(QStringLiteral("plain")), "x");
    SaveIni(host, store, dir.filePath(QStringLiteral("plain/tarvelo.in4"))); // a file, not a folder
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("エラー Code:76\r\n内容:パスが見つかりません。"));
    EXPECT_EQ(sink.messages[0].title, kAppTitle);
}

} // namespace
} // namespace tarvelo
