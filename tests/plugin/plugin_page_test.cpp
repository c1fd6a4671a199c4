// plugin_page_test.cpp: the options dialog's plug-in page: loading a plug-in, refusing an invalid one, the picker, clearing.
#include "board/form1.h"
#include "board/qstring_printer.h"
#include "common/fonts.h"
#include "common/recording_sink.h"
#include "companion/modal_driver.h"
#include "options/frm_option.h"
#include "plugin_files.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace tarvelo::test {
namespace {

using companion_test::child;
using companion_test::press;
using companion_test::whenModal;

// Runs the plug-in page of frmOption with ticket files and checks what it leaves in its own
// controls, the option store, the preview box and the company list. The tests either call SetPlgin
// directly or go through choose(), which clicks the button and answers the file picker. Snapshots
// from shown() are compared before and after a refusal, and error messages are read from the
// recording sink.
QStringList itemsOf(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

QStringList itemsOf(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

// The page over stand-ins for the console's preview box and company list.
class PluginPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerFontSubstitutions();
        // choose() types into the picker's fileNameEdit child, which exists only in Qt's own file
        // dialog and not in a native one.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    QListWidget& List1() { return *dialog.control<QListWidget>(u"List1"); }
    QPlainTextEdit& remarks() { return *dialog.control<QPlainTextEdit>(u"txtPlginComment"); }

    // What the page and the console show, to see that a refused plug-in changes none of it.
    struct Shown {
        QString path;
        QStringList lines;
        QString remarks;
        QSize box;
        QStringList companies;
        int company;
        // Compares all fields, so a field added to the struct is checked without further code.
        bool operator==(const Shown&) const = default;
    };
    Shown shown()
    {
        return {options.text(u"txtSeiriPlgDir"), itemsOf(List1()), remarks().toPlainText(), box.size(),
                itemsOf(companies), companies.currentIndex()};
    }

    // The page's frames are usable once the preview is in use.
    void SetUp() override { options.setState(u"chkUseSeiriPrev", 1); }

    // Clicks "..." and has the picker return path (an empty path cancels it).
    void choose(const QString& path)
    {
        auto* button = dialog.control<QAbstractButton>(u"Command1");
        // A failed ASSERT leaves only choose(), not the test that called it.
        ASSERT_TRUE(button->isEnabled());
        // The answer has to be registered before the click, since the click opens the picker and
        // the callers' checks after choose() expect it to be finished.
        whenModal(QStringLiteral("Trv3FileDlg"), [&](QWidget* picker) {
            pickerTitle = picker->windowTitle();
            pickerFilters = qobject_cast<QFileDialog*>(picker)->nameFilters();
            pickerOwner = picker->parentWidget();
            if (path.isEmpty()) {
                press(picker, false);
                return;
            }
            child<QLineEdit>(picker, "fileNameEdit")->setText(path);
            press(picker, true);
        });
        button->click();
    }

    RecordingSink sink;
    PluginFiles files;
    OptionStore options;
    board::Form1 board;
    QWidget box;
    QComboBox companies;
    frmOption dialog{options, board, {[](int i) { return i == 0; }, [](qint16) {}}, {&box, &companies}};
    QString pickerTitle;
    QStringList pickerFilters;
    QWidget* pickerOwner = nullptr;
};

// SetPlgin returns 2 for a plug-in it has loaded, against 0 for one it refuses.
TEST_F(PluginPage, SetPlginShowsThePlugInAndSizesTheConsolesPreview)
{
    const struct {
        const char* what;
        QString path;
        QSize box;
        qsizetype lines;
        QString dateLine;
        QString companyLine;
        QString remarksStart;
        QStringList companies;
    } cases[] = {
        {"the barcode sample", samplePath("barcode.4SP"), {230, 115}, 10, "日付の印字 ---> 可能",
         "社名切り替え:---> 可能", "運賃箱がバーコードを読み取る", {"北浜交通", "みなと観光バス"}},
        {"a company switch of 2 and a date capability of 2",
         files.write("two.4SP", everyValueTicket(180, 90, "date = 2\ncorp_switch = 2\n")), {180, 90}, 6,
         "日付の印字 ---> 不可", "社名切り替え:---> 可能", "二社の整理券", {"北浜交通", "南浜交通"}},
        {"the plain sample, which offers no company to choose: the list is emptied", samplePath("plain.4SP"),
         {200, 110}, 6, "日付の印字 ---> 不可", "社名切り替え:---> 不可", "番号だけを大きく刷った", {}},
    };
    // The cases share one dialog and their order matters: the plain sample comes last, so its
    // empty company list shows that the two names of the case before were removed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dialog.SetPlgin(c.path), 2);
        EXPECT_EQ(box.size(), c.box);
        // item() returns null outside the list, so a wrong count must stop the test before the
        // first and last lines are read.
        ASSERT_EQ(List1().count(), c.lines);
        EXPECT_EQ(List1().item(0)->text(), c.dateLine);
        EXPECT_EQ(List1().item(int(c.lines) - 1)->text(), c.companyLine);
        EXPECT_TRUE(remarks().toPlainText().startsWith(c.remarksStart)) << remarks().toPlainText().toStdString();
        EXPECT_EQ(itemsOf(companies), c.companies);
    }
    // Loading is not choosing: the path is the caller's to keep.
    EXPECT_EQ(options.text(u"txtSeiriPlgDir"), QString());
}

TEST_F(PluginPage, SetPlginRefusesWhatIsNoPlugInAndChangesNothing)
{
    // SetPlgin does not store the path, so it is set by hand to give the snapshot a path that
    // could be lost.
    options.setText(u"txtSeiriPlgDir", samplePath("barcode.4SP"));
    ASSERT_EQ(dialog.SetPlgin(samplePath("barcode.4SP")), 2);
    // Picks the second company, so that a list refilled with the same names but set back to its
    // first entry would still show as a change.
    companies.setCurrentIndex(1);
    const Shown before = shown();
    // The width 2147483648 is one more than a signed 32-bit integer can hold. The last file has
    // content from the same builder as the accepted two.4SP, but a U+2603 character in its name.
    for (const QString& path : {QString(), files.path("missing.4SP"), files.path(QString()),
                                files.write("wide.4SP", "[ticket]\nformat = 1\nwidth = 2147483648\nheight = 50\n"),
                                files.write("picture.4SP", QByteArray("BM\x36\x00\x00\x00", 6)),
                                files.write("ticket_\u2603.4SP", everyValueTicket(100, 50))}) {
        EXPECT_EQ(dialog.SetPlgin(path), 0) << path.toStdString();
        EXPECT_TRUE(shown() == before) << path.toStdString();
    }
    // SetPlgin refuses silently; the load error appears only when the file is chosen through the
    // button.
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(PluginPage, ChoosingAFileLoadsItOrSaysWhyNot)
{
    const QString barcode = samplePath("barcode.4SP");
    choose(barcode);
    EXPECT_EQ(pickerTitle, QStringLiteral("プラグインの選択"));
    ASSERT_EQ(pickerFilters.size(), 1);
    EXPECT_TRUE(pickerFilters[0].startsWith(QStringLiteral("整理券プラグイン(*.4SP)"))) << pickerFilters[0].toStdString();
    EXPECT_EQ(pickerOwner, &dialog);
    EXPECT_EQ(options.text(u"txtSeiriPlgDir"), barcode);
    EXPECT_EQ(List1().count(), 10);
    EXPECT_EQ(itemsOf(companies), QStringList({"北浜交通", "みなと観光バス"}));
    EXPECT_TRUE(sink.messages.empty());
    companies.setCurrentIndex(1);
    // Builds the expected state after a refusal from the present one: the company list is emptied,
    // and an empty combo box reports index -1.
    Shown loaded = shown();
    loaded.companies.clear();
    loaded.company = -1;

    // A file that is no plug-in and a cancelled picker are both refused with the load error;
    // the plug-in in use keeps its path, lines, remarks and preview size, but the company list
    // was emptied before the choice was tried.
    for (const QString& path : {files.write("notes.4SP", "[ticket]\nformat = 1\nwidth = 100\n"), QString()}) {
        SCOPED_TRACE(path.isEmpty() ? "cancelled" : "no plug-in");
        // Refilling the list in each round makes sure that this choice emptied it, not the one
        // before.
        ASSERT_EQ(dialog.SetPlgin(barcode), 2); // the company list filled again
        sink.messages.clear();
        choose(path);
        // Exactly one message is expected, and the checks below read it by index.
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"));
        EXPECT_EQ(sink.messages[0].title, QStringLiteral("プラグインロードエラー"));
        EXPECT_EQ(sink.messages[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(shown() == loaded);
    }

    // A valid choice after the refusals must load normally and without a message. This ticket has
    // no barcode lines and offers no companies, so the list stays empty.
    sink.messages.clear();
    choose(samplePath("dated.4SP"));
    EXPECT_EQ(options.text(u"txtSeiriPlgDir"), samplePath("dated.4SP"));
    EXPECT_EQ(List1().item(0)->text(), QStringLiteral("日付の印字 ---> 可能"));
    EXPECT_EQ(List1().count(), 6);
    EXPECT_TRUE(itemsOf(companies).isEmpty());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(PluginPage, ClearingDropsThePathLinesAndRemarksOnly)
{
    choose(samplePath("barcode.4SP"));
    ASSERT_EQ(List1().count(), 10);
    // Clearing empties the stored path and the text box that shows it, but leaves the preview size
    // and the company list as the last plug-in set them. Choosing a file differs here, as it
    // empties the company list first.
    dialog.control<QAbstractButton>(u"Command11")->click();
    EXPECT_EQ(options.text(u"txtSeiriPlgDir"), QString());
    EXPECT_EQ(dialog.control<QLineEdit>(u"txtSeiriPlgDir")->text(), QString());
    EXPECT_EQ(List1().count(), 0);
    EXPECT_EQ(remarks().toPlainText(), QString());
    EXPECT_EQ(box.size(), QSize(230, 115));
    EXPECT_EQ(itemsOf(companies), QStringList({"北浜交通", "みなと観光バス"}));
}

} // namespace
} // namespace tarvelo::test
