// route_window_test.cpp: the editor's window offscreen: its title, the close question, edits through the views with undo, paste, and the readings shown beside the announcements.
#include "route_edit/route_files.h"
#include "route_edit_ui/route_window.h"
#include "route_edit_ui/spoken_readings.h"
#include "route_edit_ui/tape_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers the next message box with the button of that caption; the box's text is kept.
void answerNextBox(const QString& caption, QString* text = nullptr)
{
    QTimer::singleShot(0, [caption, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box) << "no message box";
        if (text)
            *text = box->text();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == caption) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption.toStdString();
    });
}

class RouteWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* f : {"25.hy3", "25tp.csv", "readings.csv"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TARVELO_SAMPLES_DIR "/") + f, dir.filePath(f)));
        ASSERT_TRUE(window.openFile(dir.filePath("25.hy3")));
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(QLatin1String(name)); }

    QTemporaryDir dir;
    RouteWindow window;
};

TEST_F(RouteWindowTest, TitleFollowsTheRouteAndItsChanges)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("25[*] - 路線データ編集"));
    EXPECT_FALSE(window.isWindowModified());
    QAbstractItemModel* fares = window.view(RouteWindow::FaresPage)->model();
    ASSERT_TRUE(fares->setData(fares->index(3, 2), 250, Qt::EditRole));
    EXPECT_EQ(fares->index(3, 2).data().toInt(), 250);
    EXPECT_TRUE(window.isWindowModified());
    action("actionUndo")->trigger();
    EXPECT_EQ(fares->index(3, 2).data().toInt(), 180);
    EXPECT_FALSE(window.isWindowModified());
    action("actionRedo")->trigger();
    EXPECT_EQ(fares->index(3, 2).data().toInt(), 250);
    // A fare its cell cannot show as written is marked at once, with what the board shows.
    EXPECT_FALSE(fares->index(3, 2).data(Qt::ToolTipRole).isValid());
    ASSERT_TRUE(fares->setData(fares->index(3, 2), 12345, Qt::EditRole));
    EXPECT_EQ(fares->index(3, 2).data(Qt::ToolTipRole).toString(),
        QStringLiteral("運賃12345は4桁の欄に収まりません。ボードは「2345」と表示します"));
    EXPECT_TRUE(fares->index(3, 2).data(Qt::BackgroundRole).isValid());
}

TEST_F(RouteWindowTest, RowHeadersAreToldOnlyOfANewName)
{
    QAbstractItemModel* stops = window.view(RouteWindow::StopsPage)->model();
    QAbstractItemModel* fares = window.view(RouteWindow::FaresPage)->model();
    QSignalSpy headers(fares, &QAbstractItemModel::headerDataChanged);
    ASSERT_TRUE(fares->setData(fares->index(5, 1), 500, Qt::EditRole));
    EXPECT_EQ(headers.size(), 0) << "a fare leaves the stop's name as it was";
    ASSERT_TRUE(stops->setData(stops->index(5, 0), QStringLiteral("県庁東"), Qt::EditRole));
    ASSERT_EQ(headers.size(), 1);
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
    for (const Case& c : {Case{"キャンセル", false, false}, Case{"保存しない", true, false}, Case{"保存", true, true}}) {
        window.show();
        QAbstractItemModel* stops = window.view(RouteWindow::StopsPage)->model();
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
    QApplication::clipboard()->setText(QStringLiteral("本町〜\t2\n本町三丁目\t3\n"));
    action("actionPaste")->trigger();
    EXPECT_EQ(stops->model()->index(1, 0).data().toString(), QStringLiteral("本町〜"));
    EXPECT_FALSE(stops->model()->index(1, 0).data(Qt::ToolTipRole).toString().isEmpty()) << "marked at once";

    const QByteArray before = bytesOf(dir.filePath("25.hy3"));
    QString message;
    answerNextBox(QStringLiteral("OK"), &message);
    EXPECT_FALSE(window.save());
    EXPECT_TRUE(message.contains(QStringLiteral("停留所2「本町〜」 名前: the name \"本町〜\" holds \"〜\" (U+301C)"))) << message.toStdString();
    EXPECT_EQ(bytesOf(dir.filePath("25.hy3")), before);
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
    ASSERT_TRUE(changed.wait(10000));
    const QString guessed = cache.reading(0);
    EXPECT_FALSE(guessed.contains(QStringLiteral("オサオ")));

    model.addReading(QStringLiteral("長尾"), QStringLiteral("おさお"));
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(cache.reading(0), QStringLiteral("ツギワオサオデス"));
    // A line edited is read anew under the same readings.
    ASSERT_TRUE(model.setTapeCell(0, 0, QStringLiteral("長尾です")));
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(cache.reading(0), QStringLiteral("オサオデス"));
    model.undoStack().undo();
    ASSERT_TRUE(changed.wait(10000));
    model.undoStack().undo();
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(cache.reading(0), guessed);
}

} // namespace
} // namespace tarvelo
