// preview_test.cpp: the console's ticket preview: what every display update hands the plug-in, the drawn ticket, its clipping and its copy.
#include "../console/console_fixture.h"

#include "common/cp932.h"
#include "companion/Trv4Res.h"
#include "controls/preview_box.h"
#include "options/frm_option.h"
#include "plugin_files.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>

namespace tarvelo::test {
namespace {

using console::OpResult;

// One drawing call as the console made it.
struct DrawCall {
    QByteArray path;
    const QPaintDevice* target;
    QByteArray stopName;
    QByteArray date;
    QByteArray time;
    int32_t route;
    int32_t ticketNo;
    int32_t stopPos;
    int32_t corpIndex;
};

// Route 12: three stops "停1".."停3" whose ticket numbers, 21..23, differ from their positions.
QByteArray route12()
{
    QByteArray f;
    appendLe16(f, 3);
    for (int i = 1; i <= 3; ++i)
        f.append(fareRecord(toCp932(QStringLiteral("停%1").arg(i)).value(), 20 + i, [](int k) { return 10 * k; }));
    return f;
}

// The console beside an options dialog that reaches its preview box and company list, route
// 12 ready to be set.
class TicketPreview : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        dialog = std::make_unique<frmOption>(
            Options(), board,
            ConsoleBacklight{[this](int m) { return console->backlightMode() == m; },
                             [this](qint16 m) { console->Option4_Click(m); }},
            ConsolePreview{console->picSeirikenPrev(), console->Combo1()});
        console->setOptionsDialog([this] { return dialog.get(); });
        console->setPreviewOpen(true);
        console->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(console.get()));
        writeFile(dir, QStringLiteral("12.hy3"), route12());
        Options().setState(u"chkUseSeiriPrev", 1);
    }

    // From now on the console's drawing calls are recorded, not drawn.
    void recordCalls()
    {
        console->setSeirikenDraw([this](const char* path, QPainter* dc, const char* stopName, const char* date,
                                        const char* time, int32_t route, int32_t ticketNo, int32_t stopPos,
                                        int32_t corpIndex) {
            calls.push_back({path, dc && dc->isActive() ? dc->device() : nullptr, stopName, date, time, route,
                             ticketNo, stopPos, corpIndex});
            return 1;
        });
    }

    // The plug-in's ticket drawn straight through the library, onto white as the box is cleared.
    static QImage ticket(const QString& path, QSize size, const QString& stop, const QString& date, int route,
                         int ticketNo, int stopPos, int corpIndex)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Trv4_DrawSeiriken(toCp932Lossy(path).constData(), &painter, toCp932Lossy(stop).constData(),
                          toCp932Lossy(date).constData(), "", route, ticketNo, stopPos, corpIndex);
        return image;
    }

    PluginFiles files;
    std::unique_ptr<frmOption> dialog;
    std::vector<DrawCall> calls;
};

TEST_F(TicketPreview, EveryDisplayUpdateHandsThePlugInTheStopAndTheDateOfTheDateMode)
{
    recordCalls();
    const QString plugin = QStringLiteral("/チケット/整理券.4SP");
    Options().setText(u"txtSeiriPlgDir", plugin);
    // The route is set in the fixed-date mode, so that the date it holds is the fixed date of then.
    Options().setState(u"Option4(2)", -1);
    Options().setText(u"Label10", QStringLiteral("2008/04/05"));
    ASSERT_EQ(console->SetRoute("00012", ""), OpResult::Done);
    ASSERT_EQ(console->HeldDate(), QStringLiteral("2008/04/05"));
    Options().setText(u"Label10", QStringLiteral("2010/01/02"));

    const struct {
        const char16_t* mode;
        QString date;
    } cases[] = {
        {u"Option4(0)", QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"))},
        {u"Option4(1)", QStringLiteral("2008/04/05")},
        {u"Option4(2)", QStringLiteral("2010/01/02")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.mode).toStdString());
        Options().setState(c.mode, -1);
        calls.clear();
        console->DispData(2);
        ASSERT_EQ(calls.size(), 1u);
        const DrawCall& call = calls[0];
        EXPECT_EQ(call.path, toCp932(plugin).value());
        EXPECT_EQ(call.target, &console->picSeirikenPrev()->picture());
        EXPECT_EQ(call.stopName, toCp932(QStringLiteral("停2")).value());
        EXPECT_EQ(call.date, c.date.toLatin1());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(call.time).hasMatch())
            << call.time.toStdString();
        EXPECT_EQ(call.route, 12);
        EXPECT_EQ(call.ticketNo, 22);
        EXPECT_EQ(call.stopPos, 2);
        EXPECT_EQ(call.corpIndex, -1);
    }

    // The chosen company travels by its position in the list.
    console->Combo1()->addItems({QStringLiteral("北浜交通"), QStringLiteral("南浜交通")});
    console->Combo1()->setCurrentIndex(1);
    ASSERT_EQ(console->Step(1), OpResult::Done);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().stopPos, 2);
    EXPECT_EQ(calls.back().corpIndex, 1);
}

TEST_F(TicketPreview, WithThePreviewOffEveryUpdateClearsTheBoxAndDrawsNothing)
{
    recordCalls();
    Options().setText(u"txtSeiriPlgDir", samplePath("plain.4SP"));
    Options().setState(u"chkUseSeiriPrev", 0);
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    PreviewBox* preview = console->picSeirikenPrev();
    preview->picture().fill(Qt::red);
    ASSERT_EQ(console->Step(1), OpResult::Done);
    EXPECT_TRUE(calls.empty());
    QImage white(preview->picture().size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_TRUE(preview->picture() == white);
}

// The plug-in chosen on the page draws into the box it sized, and the copy item puts that ticket on the clipboard.
TEST_F(TicketPreview, TheChosenPlugInDrawsEachStopsTicketAndTheCopyTakesIt)
{
    const QString plugin = files.write("two.4SP", everyValueTicket(180, 90));
    ASSERT_EQ(dialog->SetPlgin(plugin), 2);
    Options().setText(u"txtSeiriPlgDir", plugin);
    Options().setText(u"Label10", QStringLiteral("2008/04/05"));
    Options().setState(u"Option4(2)", -1);
    PreviewBox* preview = console->picSeirikenPrev();
    EXPECT_EQ(preview->size(), QSize(180, 90));
    ASSERT_EQ(console->Combo1()->count(), 2);

    ASSERT_EQ(console->SetRoute("00012", ""), OpResult::Done);
    const QImage first = ticket(plugin, {180, 90}, QStringLiteral("停1"), QStringLiteral("2008/04/05"), 12, 21, 1, -1);
    EXPECT_TRUE(preview->picture() == first);
    console->Combo1()->setCurrentIndex(1);
    ASSERT_EQ(console->Step(1), OpResult::Done);
    const QImage second = ticket(plugin, {180, 90}, QStringLiteral("停2"), QStringLiteral("2008/04/05"), 12, 22, 2, 1);
    EXPECT_FALSE(second == first);
    EXPECT_TRUE(preview->picture() == second);

    QTest::mousePress(preview, Qt::RightButton, {}, QPoint(10, 10));
    ASSERT_TRUE(console->MnuHide()->isVisible());
    console->MnuHide()->findChild<QAction*>("MnuHideCopy")->trigger();
    console->MnuHide()->hide();
    EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == second);
}

TEST_F(TicketPreview, ATicketLargerThanThePanelShowsClippedAndCopiesWhole)
{
    const QString plugin = files.write("big.4SP", everyValueTicket(400, 300));
    ASSERT_EQ(dialog->SetPlgin(plugin), 2);
    Options().setText(u"txtSeiriPlgDir", plugin);
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    PreviewBox* preview = console->picSeirikenPrev();
    EXPECT_EQ(preview->size(), QSize(400, 300));
    // Only the room above the company list shows; the list stays uncovered.
    const QRect shown = preview->visibleRegion().boundingRect().translated(preview->mapTo(console.get(), QPoint()));
    EXPECT_EQ(shown.size(), QSize(230, 115));
    EXPECT_FALSE(shown.intersects(console->Combo1()->geometry()));
    EXPECT_TRUE(console->rect().contains(shown));
    EXPECT_EQ(preview->picture().size(), QSize(400, 300));
    // The ticket is drawn to its bottom-right corner, beyond what the panel shows.
    EXPECT_EQ(preview->picture().pixelColor(398, 298), QColor(Qt::black));
}

} // namespace
} // namespace tarvelo::test
