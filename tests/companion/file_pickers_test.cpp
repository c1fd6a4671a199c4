// file_pickers_test.cpp: the filter pairs, and the file and folder pickers driven as a user would.
#include "common/cp932.h"
#include "common/recording_sink.h"
#include "companion/Trv4Res.h"
#include "companion/file_filter.h"
#include "modal_driver.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using companion_test::child;
using companion_test::press;
using companion_test::whenModal;

// Checks how a filter list of NUL-separated pairs becomes Qt name filters, then drives the file
// and folder pickers by typing a path and accepting or cancelling. Texts cross the library's
// interface as CP932 bytes, so the tests encode what they pass in with this helper and decode what
// comes back. The last tests cover names that do not survive that trip: the picker must show a
// message and open again within the same call. For that, the steps for the second picker are set
// up from inside those for the first.
QByteArray sjis(const QString& text)
{
    return tarvelo::toCp932(text).value();
}

TEST(ParseFileFilter, ReadsPairsUpToTheDoubleNul)
{
    // The lengths are spelled out because the bytes contain NULs, at which a plain string would
    // end. Letters in a pattern become pairs, as .wav turns into .[wW][aA][vV], so that either
    // case matches; *.* becomes *, which also takes names without a dot.
    struct Case {
        QByteArray filter;
        QStringList expected;
    } cases[] = {
        {sjis("音声ファイル") + QByteArray("\0*.wav;*.mp3;*.mid\0", 19) + sjis("すべて") + QByteArray("\0*.*\0\0", 6),
         {QStringLiteral("音声ファイル (*.[wW][aA][vV] *.[mM][pP]3 *.[mM][iI][dD])"), QStringLiteral("すべて (*)")}},
        {sjis("整理券プラグイン(*.4SP)") + QByteArray("\0*.4SP\0\0", 8),
         {QStringLiteral("整理券プラグイン(*.4SP) (*.4[sS][pP])")}},
        // what follows the double NUL is not part of the list
        {QByteArray("A\0*.a\0\0B\0*.b\0\0", 15), {QStringLiteral("A (*.[aA])")}},
        // a description without its pattern is dropped
        {QByteArray("A\0*.a\0B\0\0", 10), {QStringLiteral("A (*.[aA])")}},
        {QByteArray("\0\0", 2), {}},
        {QByteArray("A\0 ; \0\0", 7), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(companion::parseFileFilter(c.filter.constData()), c.expected) << c.filter.toHex().constData();
    EXPECT_TRUE(companion::parseFileFilter(nullptr).isEmpty());
}

// Gives each test a temporary folder of its own, removed with the fixture, and Qt's own dialogs,
// whose widgets can be reached.
class PickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // A fatal failure here keeps the test body from running without a folder.
        ASSERT_TRUE(dir.isValid());
    }

    // Creates an empty file in the test's folder and returns its full path; the file is closed
    // when the function returns.
    QString touch(const QString& name)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }

    QTemporaryDir dir;
};

// Types the name into the picker and presses its accept button.
void choose(QWidget* picker, const QString& path)
{
    // This is the object name Qt gives the name field in its own file dialog; a native dialog
    // would not have it.
    child<QLineEdit>(picker, "fileNameEdit")->setText(path);
    press(picker, true);
}

TEST_F(PickerTest, FileChosenComesBackInCp932)
{
    const QString path = touch(QStringLiteral("発車ベル.WAV"));
    QStringList filters;
    QString title;
    QString shownDir;
    whenModal("Trv3FileDlg", [&](QWidget* dlg) {
        auto* picker = qobject_cast<QFileDialog*>(dlg);
        filters = picker->nameFilters();
        title = picker->windowTitle();
        // Read while the picker is open and before a choice is made.
        shownDir = picker->directory().absolutePath();
        choose(dlg, path);
    });
    const QByteArray filter = sjis("Waveサウンド(*.wav)") + QByteArray("\0*.wav\0\0", 8);
    const QByteArray initial = sjis(dir.path() + QStringLiteral("/"));
    // The title's bytes are a temporary, which lives until the end of this full expression and so
    // outlasts the call.
    const QByteArray picked = Trv3FileDlg(nullptr, 0, filter.constData(), initial.constData(), sjis("サウンドの選択").constData());
    EXPECT_EQ(tarvelo::fromCp932(picked), path);
    EXPECT_EQ(filters, QStringList{QStringLiteral("Waveサウンド(*.wav) (*.[wW][aA][vV])")});
    EXPECT_EQ(title, QStringLiteral("サウンドの選択"));
    // The folder was passed with a slash at its end; absolutePath() gives it without one.
    EXPECT_EQ(shownDir, QDir(dir.path()).absolutePath());
}

TEST_F(PickerTest, CancelGivesEmptyText)
{
    whenModal("Trv3FileDlg", [](QWidget* dlg) { press(dlg, false); });
    // The literal shows one NUL at its end; the one the compiler adds completes the closing pair.
    EXPECT_TRUE(Trv3FileDlg(nullptr, 0, "All\0*.*\0", "", "").isEmpty());
    whenModal("Trv3FolderDlg", [](QWidget* dlg) { press(dlg, false); });
    EXPECT_TRUE(Trv3FolderDlg(nullptr, "").isEmpty());
}

TEST_F(PickerTest, FolderChosenComesBack)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("運賃データ")));
    const QString folder = dir.filePath(QStringLiteral("運賃データ"));
    QString title;
    whenModal("Trv3FolderDlg", [&](QWidget* dlg) {
        title = dlg->windowTitle();
        choose(dlg, folder);
    });
    const QByteArray picked = Trv3FolderDlg(nullptr, sjis("フォルダーを選択してください").constData());
    EXPECT_EQ(tarvelo::fromCp932(picked), folder);
    EXPECT_EQ(title, QStringLiteral("フォルダーを選択してください"));
}

// A name CP932 cannot carry would come back naming another file: the picker says so and asks again.
TEST_F(PickerTest, NameOutsideCp932IsRefusedAndAskedAgain)
{
    const QString unfit = touch(QStringLiteral("café.mid"));
    // The look-alike exists too, so a name squeezed into CP932 as "cafe.mid" would open the wrong
    // file without any error.
    const QString fit = touch(QStringLiteral("cafe.mid"));
    tarvelo::RecordingSink boxes;
    whenModal("Trv3FileDlg", [&](QWidget* dlg) {
        choose(dlg, unfit);
        // Set up only after the first choice, so these steps meet the second picker and not the
        // one still open.
        whenModal("Trv3FileDlg", [&](QWidget* again) { choose(again, fit); });
    });
    const QByteArray picked = Trv3FileDlg(nullptr, 0, nullptr, nullptr, nullptr);
    // One call covers both rounds: the caller sees only the name that was accepted.
    EXPECT_EQ(tarvelo::fromCp932(picked), fit);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].text.contains(unfit)) << boxes.messages[0].text.toStdString();
    EXPECT_EQ(boxes.messages[0].icon, tarvelo::MessageIcon::Warning);
}

// Characters that CP932 writes but reads back as a look-alike would name another file: the
// file and folder pickers refuse them as they refuse unwritable ones.
TEST_F(PickerTest, NameThatReadsBackDifferentlyIsRefusedAndAskedAgain)
{
    const QString lookAlikes[] = {QStringLiteral("夜\u301C朝"), QStringLiteral("\u00A5100"), QStringLiteral("上\u2014下")};
    for (const QString& name : lookAlikes) {
        // The two assertions establish the case: the name can be written in CP932, yet reads back
        // as something else. A check for unwritable characters alone would let it through.
        const std::optional<QByteArray> bytes = tarvelo::toCp932(name);
        ASSERT_TRUE(bytes.has_value()) << name.toStdString();
        ASSERT_NE(tarvelo::fromCp932(*bytes), name) << name.toStdString(); // the fault this guards against

        const QString unfit = touch(name + QStringLiteral(".wav"));
        // The same file is made anew in each round; opening it for writing merely empties it.
        const QString fit = touch(QStringLiteral("夜朝.wav"));
        // A fresh sink for each name, so the counts below start from zero.
        tarvelo::RecordingSink boxes;
        whenModal("Trv3FileDlg", [&](QWidget* dlg) {
            choose(dlg, unfit);
            whenModal("Trv3FileDlg", [&](QWidget* again) { choose(again, fit); });
        });
        EXPECT_EQ(tarvelo::fromCp932(Trv3FileDlg(nullptr, 0, nullptr, nullptr, nullptr)), fit);
        ASSERT_EQ(boxes.messages.size(), 1u) << name.toStdString();
        EXPECT_TRUE(boxes.messages[0].text.contains(unfit)) << boxes.messages[0].text.toStdString();

        // The folder bears the bare name, without .wav, and so does not clash with the file made
        // above.
        ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        const QString folder = dir.filePath(name);
        whenModal("Trv3FolderDlg", [&](QWidget* dlg) {
            choose(dlg, folder);
            // The second picker is cancelled, so an empty result shows that the refused folder was
            // not returned.
            whenModal("Trv3FolderDlg", [&](QWidget* again) { press(again, false); });
        });
        EXPECT_TRUE(Trv3FolderDlg(nullptr, nullptr).isEmpty()) << name.toStdString();
        // One message came from the file picker and one from the folder picker.
        EXPECT_EQ(boxes.messages.size(), 2u) << name.toStdString();
    }
}

} // namespace
