// route_window_test.cpp: the editor's window offscreen: its title, the close question, edits through the views with undo, paste, and the readings shown beside the announcements.
#include "route_edit/route_files.h"
#include "route_edit_ui/route_window.h"
#include "route_edit_ui/spoken_readings.h"
#include "route_edit_ui/tape_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// A file that is missing or cannot be opened gives the same empty array as an empty one, so a test
// that compares against this needs a file known to exist.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers the next message box with the button of that caption; the box's text is kept.
void answerNextBox(const QString& caption, QString* text = nullptr)
{
    // The timer fires in the event loop that the box itself runs, so this has to be called before
    // the call that opens the box, which blocks until a button is pressed. The lambda keeps the
    // bare text pointer, so the string must live until the box is answered.
    QTimer::singleShot(0, [caption, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box) << "no message box";
        if (text)
            *text = box->text();
        // The caption has to match the button's text exactly.
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == caption) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption.toStdString();
    });
}

// Each test works on its own copies of the sample route in a temporary folder, so saving, and
// deleting a file, leaves the samples as they were.
class RouteWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* f : {"25.hy3", "25tp.csv", "readings.csv"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TARVELO_SAMPLES_DIR "/") + f, dir.filePath(f)));
        ASSERT_TRUE(window.openFile(dir.filePath("25.hy3")));
    }

    // Looked up by object name. findChild gives null for an unknown name and the callers use the
    // result at once, so the names must match the window's actions.
    QAction* action(const char* name) { return window.findChild<QAction*>(QLatin1String(name)); }

    // Declared before the window so that it is destroyed after it: the folder still exists while
    // the window is torn down.
    QTemporaryDir dir;
    RouteWindow window;
};

TEST_F(RouteWindowTest, TitleFollowsTheRouteAndItsChanges)
{
    // The [*] is Qt's placeholder for the modified mark, and windowTitle() returns it as written
    // whether or not there are changes. The mark is therefore checked through isWindowModified().
    EXPECT_EQ(window.windowTitle(), QStringLiteral("25[*] - 路線データ編集"));
    EXPECT_FALSE(window.isWindowModified());
    QAbstractItemModel* fares = window.view(RouteWindow::FaresPage)->model();
    ASSERT_TRUE(fares->setData(fares->index(3, 2), 250, Qt::EditRole));
    EXPECT_EQ(fares->index(3, 2).data().toInt(), 250);
    EXPECT_TRUE(window.isWindowModified());
    // Undo brings back the sample's 180 and, being back at the state that was loaded, also clears
    // the modified flag.
    action("actionUndo")->trigger();
    EXPECT_EQ(fares->index(3, 2).data().toInt(), 180);
    EXPECT_FALSE(window.isWindowModified());
    action("actionRedo")->trigger();
    EXPECT_EQ(fares->index(3, 2).data().toInt(), 250);
    // A fare its cell cannot show as written is marked at once, with what the board shows.
    EXPECT_FALSE(fares->index(3, 2).data(Qt::ToolTipRole).isValid());
    // The value is accepted and marked, not refused: of the five digits of 12345 the four-digit
    // cell keeps the last four, 2345.
    ASSERT_TRUE(fares->setData(fares->index(3, 2), 12345, Qt::EditRole));
    EXPECT_EQ(fares->index(3, 2).data(Qt::ToolTipRole).toString(),
        QStringLiteral("運賃12345は4桁の欄に収まりません。ボードは「2345」と表示します"));
    EXPECT_TRUE(fares->index(3, 2).data(Qt::BackgroundRole).isValid());
}

TEST_F(RouteWindowTest, RowHeadersAreToldOnlyOfANewName)
{
    QAbstractItemModel* stops = window.view(RouteWindow::StopsPage)->model();
    QAbstractItemModel* fares = window.view(RouteWindow::FaresPage)->model();
    // The spy sits on the fares model while the name is edited through the stops model, so the
    // signal shows that the change crosses from one page to the other.
    QSignalSpy headers(fares, &QAbstractItemModel::headerDataChanged);
    ASSERT_TRUE(fares->setData(fares->index(5, 1), 500, Qt::EditRole));
    EXPECT_EQ(headers.size(), 0) << "a fare leaves the stop's name as it was";
    ASSERT_TRUE(stops->setData(stops->index(5, 0), QStringLiteral("県庁東"), Qt::EditRole));
    ASSERT_EQ(headers.size(), 1);
    // The arguments are orientation, first and last section: just row 5 is announced. Its header
    // counts from one, hence the 6 in front of the name.
    EXPECT_EQ(headers[0], (QVariantList{QVariant::fromValue(Qt::Vertical), 5, 5}));
    EXPECT_EQ(fares->headerData(5, Qt::Vertical).toString(), QStringLiteral("6 県庁東"));
}

TEST_F(RouteWindowTest, CloseAsksBeforeUnsavedChangesAreLost)
{
    struct Case {
        QString answer;
        bool closes;
        bool saved;
    };
    const QByteArray before = bytesOf(dir.filePath("25.hy3"));
    // The order matters. Cancelling and discarding both leave the file as it was and the window
    // modified, so each can be compared with the bytes read once above; saving changes the file
    // and has to come last.
    for (const Case& c : {Case{"キャンセル", false, false}, Case{"保存しない", true, false}, Case{"保存", true, true}}) {
        // Closing merely hides the window, which belongs to the fixture, so it is shown again for
        // the next answer.
        window.show();
        QAbstractItemModel* stops = window.view(RouteWindow::StopsPage)->model();
        // The answer is part of the new name, so every round makes a real change.
        ASSERT_TRUE(stops->setData(stops->index(0, 0), QStringLiteral("中央駅") + c.answer, Qt::EditRole));
        QString question;
        answerNextBox(c.answer, &question);
        EXPECT_EQ(window.close(), c.closes) << c.answer.toStdString();
        EXPECT_EQ(question, QStringLiteral("保存しますか？"));
        EXPECT_EQ(window.isWindowModified(), !c.saved) << c.answer.toStdString();
        EXPECT_EQ(bytesOf(dir.filePath("25.hy3")) != before, c.saved) << c.answer.toStdString();
    }
    // Nothing unsaved: no question.
    window.show();
    EXPECT_TRUE(window.close());
}

TEST_F(RouteWindowTest, PasteFromTheClipboardAndSaveRefusedWithItsReason)
{
    window.pages()->setCurrentIndex(RouteWindow::StopsPage);
    QTableView* stops = window.view(RouteWindow::StopsPage);
    stops->setCurrentIndex(stops->model()->index(1, 0));
    // Tabs part the cells and line ends the rows. The paste starts at the current cell, so the
    // first line lands in row 1, the stop that the refusal below calls 停留所2.
    QApplication::clipboard()->setText(QStringLiteral("本町〜\t2\n本町三丁目\t3\n"));
    action("actionPaste")->trigger();
    EXPECT_EQ(stops->model()->index(1, 0).data().toString(), QStringLiteral("本町〜"));
    EXPECT_FALSE(stops->model()->index(1, 0).data(Qt::ToolTipRole).toString().isEmpty()) << "marked at once";

    const QByteArray before = bytesOf(dir.filePath("25.hy3"));
    QString message;
    answerNextBox(QStringLiteral("OK"), &message);
    EXPECT_FALSE(window.save());
    EXPECT_TRUE(message.contains(QStringLiteral("停留所2「本町〜」 名前: the name \"本町〜\" holds \"〜\" (U+301C)"))) << message.toStdString();
    // A refused save leaves the old file byte for byte.
    EXPECT_EQ(bytesOf(dir.filePath("25.hy3")), before);
}

TEST_F(RouteWindowTest, LcdNamesOnTheStopsPageWriteAndRemoveTheirFile)
{
    QTableView* view = window.view(RouteWindow::StopsPage);
    QAbstractItemModel* stops = view->model();
    EXPECT_TRUE(view->isColumnHidden(kFirstLcdNameColumn - 1));
    const QStringList heads = {"英語名", "中国語名", "韓国語名"};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(stops->headerData(kFirstLcdNameColumn + k, Qt::Horizontal).toString(), heads[k]);

    EXPECT_FALSE(stops->setData(stops->index(0, kFirstLcdNameColumn), QStringLiteral("Chuo, Station"), Qt::EditRole));
    QString message;
    // Armed after the edit, unlike in the other tests: setData has already returned false, and the
    // box comes up from the event loop that processEvents runs.
    answerNextBox(QStringLiteral("OK"), &message);
    QApplication::processEvents();
    EXPECT_EQ(message, QStringLiteral("この名前は入力できません: NNlcd.csv の名前にカンマ（,）は使えません"));

    ASSERT_TRUE(stops->setData(stops->index(0, kFirstLcdNameColumn), QStringLiteral("Chuo Station"), Qt::EditRole));
    ASSERT_TRUE(window.save());
    // Only the stop that has a name gets a line, numbered from one, and the empty Chinese and
    // Korean names add no trailing commas.
    EXPECT_EQ(bytesOf(dir.filePath("25lcd.csv")), QByteArray("stop,1,Chuo Station\n"));
    // With its one name undone the route has no LCD names left, and saving it removes the file
    // instead of writing an empty one.
    action("actionUndo")->trigger();
    ASSERT_TRUE(window.save());
    EXPECT_FALSE(QFile::exists(dir.filePath("25lcd.csv")));
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("を削除しました")));
}

TEST_F(RouteWindowTest, IcChoiceSwitchesTheGridAndAsksBeforeDroppingTheTable)
{
    auto* choice = window.findChild<QComboBox*>(QStringLiteral("icChoice"));
    auto* showIc = window.findChild<QRadioButton*>(QStringLiteral("showIc"));
    ASSERT_TRUE(choice && showIc);
    ASSERT_EQ(choice->count(), 4);
    EXPECT_EQ(choice->itemText(1), QStringLiteral("現金から N 円引き"));
    EXPECT_FALSE(showIc->isEnabled()) << "no table to show";
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    const auto choose = [&](int index) {
        choice->setCurrentIndex(index);
        emit choice->activated(index);
    };
    choose(int(IcFares::Table));
    ASSERT_TRUE(showIc->isEnabled());
    showIc->setChecked(true);
    QAbstractItemModel* fares = window.view(RouteWindow::FaresPage)->model();
    EXPECT_EQ(fares->index(3, 2).data().toString(), QString()) << "an IC table of no rows";
    ASSERT_TRUE(fares->setData(fares->index(3, 2), 170, Qt::EditRole));
    EXPECT_EQ(fares->index(3, 2).data().toInt(), 170);
    EXPECT_EQ(window.model().data().stops[3].fare(2), 180) << "the cash fare stays";

    struct Case {
        QString answer;
        IcFares kind;
    };
    // Cancelling comes first because it must leave the table in place for the second round. By the
    // time the question appears the box already shows the new choice, so a cancel also has to set
    // it back to the table.
    for (const Case& c : {Case{"キャンセル", IcFares::Table}, Case{"削除する", IcFares::Less}}) {
        QString question;
        answerNextBox(c.answer, &question);
        choose(int(IcFares::Less));
        EXPECT_EQ(question, QStringLiteral("IC運賃表を削除しますか？"));
        EXPECT_EQ(window.model().data().ic.kind, c.kind) << c.answer.toStdString();
        EXPECT_EQ(choice->currentIndex(), int(c.kind)) << c.answer.toStdString();
    }
    EXPECT_FALSE(window.model().hasIcRows());
    EXPECT_EQ(fares->index(3, 2).data().toInt(), 180) << "the cash fares again";
    // One undo brings back both the kind and the rows that were dropped with it.
    action("actionUndo")->trigger();
    EXPECT_EQ(choice->currentIndex(), int(IcFares::Table));
    // Fares count from one while the vector counts from zero: fare 2, the 170 entered above, sits
    // at index 1, and the unset fare 1 before it is filled with 0.
    EXPECT_EQ(window.model().data().stops[3].icFares, (std::vector<std::int16_t>{0, 170}));
}

TEST(SpokenReadings, FollowTheReadingsTable)
{
    RouteModel model;
    RouteData data;
    data.tape = {{{QStringLiteral("次は長尾です"), 1, 1}, {}}};
    model.reset(data);
    SpeechSettings espeak;
    espeak.engine = SpeechKind::Espeak;
    SpokenReadingCache cache(model, espeak);
    QSignalSpy changed(&cache, &SpokenReadingCache::readingsChanged);
    // Readings arrive later through the event loop, so each change is followed by a wait for its
    // signal before the cache is asked.
    ASSERT_TRUE(changed.wait(10000));
    // Kept as the engine's own reading without a table entry, to be compared again once everything
    // is undone.
    const QString guessed = cache.reading(0);
    EXPECT_FALSE(guessed.contains(QStringLiteral("オサオ")));

    model.addReading(QStringLiteral("長尾"), QStringLiteral("おさお"));
    ASSERT_TRUE(changed.wait(10000));
    // The entry given in hiragana comes out in katakana within the whole line, and the particle は
    // is read ワ.
    EXPECT_EQ(cache.reading(0), QStringLiteral("ツギワオサオデス"));
    // A line edited is read anew under the same readings.
    ASSERT_TRUE(model.setTapeCell(0, 0, QStringLiteral("長尾です")));
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(cache.reading(0), QStringLiteral("オサオデス"));
    // The first undo takes back the edited line, the second the added reading. Each is waited for
    // separately, so the last check sees the reading of the original line without the entry.
    model.undoStack().undo();
    ASSERT_TRUE(changed.wait(10000));
    model.undoStack().undo();
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(cache.reading(0), guessed);
}

} // namespace
} // namespace tarvelo
