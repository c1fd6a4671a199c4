// remote_calls_test.cpp: the console driven over the session bus: routes, steps, late night, display clear,
// tape and backlight, the refusals and their order, the properties and the two signals.
#include "remote_fixture.h"

#include "board/board_kind.h"
#include "lcd/lcd_window.h"

#include <QDBusMetaType>

#include "common/cp932.h"
#include "common/ui_wait.h"
#include "tape/module.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tarvelo::test {
namespace {

using console::kRouteKey;
using console::kSectionKey;
using console::OpResult;

// n counts from 1 like the names in the route file, whereas StopIndex counts from 0, so the stop
// at index i is stopName(i + 1).
QString stopName(int n)
{
    return QStringLiteral("停%1").arg(n);
}

// Reads the values from the board itself, not over the bus, so that a test can compare what the
// cells hold apart from the texts the Cells property makes of them. Degit counts from 1, so the
// value of cell k lands at index k - 1.
std::vector<DigitValue> cellValues(const board::Form1& board)
{
    std::vector<DigitValue> values;
    for (int k = 1; k <= 84; ++k)
        values.push_back(board.Degit(k)->Value());
    return values;
}

TEST_F(RemoteTest, BeforeTheFirstRouteThereIsNoStop)
{
    EXPECT_EQ(property("StopIndex").toInt(), -1);
    EXPECT_EQ(property("RowCount").toInt(), 0);
    EXPECT_EQ(property("Route").toString(), "");
    EXPECT_EQ(property("StopName").toString(), "");
    EXPECT_EQ(cells(), QStringList(84, QString()));
}

TEST_F(RemoteTest, RouteOverTheBusShowsWhatTheKeypadShows)
{
    writeRoute("12.hy3", 6);
    writeRoute("7.hy3", 4);
    SignalRecorder recorder(caller());
    for (int k : {kRouteKey, 1, 2, kSectionKey, 2})
        console->PressKey(k);
    ASSERT_EQ(console->Reset(1), OpResult::Done);
    const std::vector<DigitValue> typed = cellValues(board);
    const QStringList typedTexts = cells();

    // Another route in between, then route 12 from section 2 over the bus.
    ASSERT_EQ(console->SetRoute("7", ""), OpResult::Done);
    // Route 7 has to change the cells, or the comparison after the bus call would hold even if
    // that call did nothing.
    ASSERT_NE(cellValues(board), typed);
    lampWaits.clear();
    const QDBusMessage reply = call("SetRoute", {"12", "2"});
    ASSERT_EQ(errorOf(reply), "") << reply.errorMessage().toStdString();
    EXPECT_EQ(reply.arguments().value(0), QVariant(true));
    EXPECT_EQ(lampWaits, std::vector<int>{console::frmCtl::kLampTestMs});
    EXPECT_EQ(cellValues(board), typed);
    EXPECT_EQ(cells(), typedTexts);
    EXPECT_TRUE(sink.messages.empty());
    // The keypad shows the entry; the cells what a reader of the board sees: below the start
    // section dark, -1 as it is, a five-digit fare by its last four digits.
    EXPECT_EQ(console->Label2(0)->text(), "12");
    EXPECT_EQ(console->Label2(2)->text(), "2");
    // Stop 2 holds 10 * 2 + 4 = 24 in column 4 and 16384 + 2 = 16386 in column 3, of which the
    // last four digits are 6386. Column 1 is empty because the start section is 2.
    EXPECT_EQ(typedTexts.mid(0, 4), (QStringList{"", "-1", "6386", "24"}));

    EXPECT_EQ(property("Route").toString(), "12");
    EXPECT_EQ(property("Section").toInt(), 2);
    EXPECT_EQ(property("StopIndex").toInt(), 1);
    EXPECT_EQ(property("RowCount").toInt(), 6);
    EXPECT_EQ(property("StopName").toString(), stopName(2));

    // Every route setting is told, the keypad's as much as the bus's, after its first stop.
    waitForSignals(recorder, 6);
    // Three route settings give two signals each, StopChanged first. Section 2 starts at index 1
    // with stopName(2), a route set without a section at index 0.
    const std::vector<std::pair<QString, QVariantList>> told = {
        {"StopChanged", {1, stopName(2)}}, {"RouteChanged", {"12", 6}}, {"StopChanged", {0, stopName(1)}},
        {"RouteChanged", {"7", 4}},        {"StopChanged", {1, stopName(2)}}, {"RouteChanged", {"12", 6}},
    };
    ASSERT_EQ(recorder.seen.size(), told.size());
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(recorder.seen[i].name, told[i].first) << "signal " << i;
        EXPECT_EQ(recorder.seen[i].arguments, told[i].second) << "signal " << i;
    }
}

TEST_F(RemoteTest, CellsReadAsTheBoardShowsThem)
{
    writeRoute("12.hy3", 4);
    // Zero display and a shift of one on every cell; the lamp test and the display clear draw
    // their patterns without them.
    for (int k = 1; k <= 84; ++k) {
        board.Degit(k)->setZeroMode(1);
        board.Degit(k)->setShift(1);
    }
    QStringList duringLamp;
    // This runs in the middle of the SetRoute call below. Reading cells() here turns the event
    // loop once more, and the property has to be answered although method calls are refused as
    // busy at this time.
    console->setLampWait([&](int) {
        litDuringLamp = allCellsLit();
        duringLamp = cells(); // read while the console takes no calls
    });
    ASSERT_EQ(errorOf(call("SetRoute", {"12", "2"})), "");
    ASSERT_TRUE(litDuringLamp);
    EXPECT_EQ(duringLamp, QStringList(84, QStringLiteral("8888")));
    // Column 1, dark below the start section, reads 0 through the zero display. The shift costs
    // 16386 one more digit, so 386 is left of 6386; 24 still fits, and -1 stays as it is.
    EXPECT_EQ(cells().mid(0, 4), (QStringList{"0", "-1", "386", "24"}));

    ASSERT_EQ(errorOf(call("SetDisplayCleared", {true})), "");
    ASSERT_TRUE(allCellsBlank());
    EXPECT_EQ(cells(), QStringList(84, QString()));
}

TEST_F(RemoteTest, StepsBothWaysStopAtTheEnds)
{
    writeRoute("12.hy3", 3);
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    SignalRecorder recorder(caller());
    // A step at an end is no error: the call answers plainly with false, and the index stays. In
    // these rows a signal goes only with a true answer.
    const struct {
        const char* method;
        bool moved;
        int stopIndex;
    } steps[] = {
        {"StepBack", false, 0}, {"StepForward", true, 1}, {"StepForward", true, 2},
        {"StepForward", false, 2}, {"StepBack", true, 1},
    };
    size_t changes = 0;
    for (const auto& s : steps) {
        const QDBusMessage reply = call(s.method);
        ASSERT_EQ(errorOf(reply), "") << s.method;
        EXPECT_EQ(reply.arguments().value(0), QVariant(s.moved)) << s.method << " to " << s.stopIndex;
        EXPECT_EQ(property("StopIndex").toInt(), s.stopIndex);
        EXPECT_EQ(cells().value(3), QString::number(routeValue(s.stopIndex + 1, 4)));
        if (s.moved) {
            ++changes;
            waitForSignals(recorder, changes);
            ASSERT_EQ(recorder.seen.size(), changes);
            EXPECT_EQ(recorder.seen.back().arguments, (QVariantList{s.stopIndex, stopName(s.stopIndex + 1)}));
        }
    }
    // An end of the route tells no stop change.
    QTest::qWait(50);
    EXPECT_EQ(recorder.seen.size(), changes);
}

TEST_F(RemoteTest, LateNightDoublesFromTheNextStop)
{
    writeRoute("12.hy3", 4);
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    ASSERT_EQ(errorOf(call("SetLateNight", {true})), "");
    EXPECT_TRUE(console->Check2()->isChecked());
    EXPECT_TRUE(property("LateNight").toBool());
    // The switch alone does not redraw the fares: column 4 keeps stop 1's 14. The step to stop 2
    // then shows 2 * 24 = 48.
    EXPECT_EQ(cells().value(3), "14");
    ASSERT_EQ(errorOf(call("StepForward")), "");
    EXPECT_EQ(cells().value(3), "48");
    EXPECT_EQ(cells().value(1), "-1"); // the marker is no fare and stays
    ASSERT_EQ(errorOf(call("SetLateNight", {false})), "");
    EXPECT_FALSE(console->Check2()->isChecked());
}

TEST_F(RemoteTest, DisplayClearBlanksTheBoardAndStopsTheSteps)
{
    writeRoute("12.hy3", 4);
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    const QStringList shown = cells();
    ASSERT_EQ(errorOf(call("SetDisplayCleared", {true})), "");
    EXPECT_TRUE(console->Check1()->isChecked());
    EXPECT_TRUE(property("DisplayCleared").toBool());
    EXPECT_EQ(cells(), QStringList(84, QString()));
    EXPECT_EQ(errorOf(call("StepForward")), remote::kUnavailable);
    EXPECT_EQ(errorOf(call("SetRoute", {"12", ""})), remote::kUnavailable);

    SignalRecorder recorder(caller());
    ASSERT_EQ(errorOf(call("SetDisplayCleared", {false})), "");
    EXPECT_FALSE(console->Check1()->isChecked());
    EXPECT_EQ(cells(), shown);
    waitForSignals(recorder, 1);
    ASSERT_EQ(recorder.seen.size(), 1u);
    // Showing the board again is told as a StopChanged with the unchanged index 0, so a listener
    // cannot take each such signal for a move.
    EXPECT_EQ(recorder.seen[0].arguments, (QVariantList{0, stopName(1)}));
}

TEST_F(RemoteTest, DisabledControlsAreUnavailable)
{
    // Before the first route, with no announcement script.
    const struct {
        const char* method;
        QVariantList arguments;
    } calls[] = {
        {"StepForward", {}}, {"StepBack", {}}, {"SetDisplayCleared", {true}},
        {"TapeNext", {}},    {"TapeBack", {}}, {"TapeStop", {}},
    };
    for (const auto& c : calls) {
        const QDBusMessage reply = call(c.method, c.arguments);
        EXPECT_EQ(errorOf(reply), remote::kUnavailable) << c.method;
        EXPECT_FALSE(reply.errorMessage().isEmpty()) << c.method;
    }
    EXPECT_EQ(property("StopIndex").toInt(), -1);
}

TEST_F(RemoteTest, ArgumentsNoControlCouldGiveAreRefusedByName)
{
    writeRoute("12.hy3", 4);
    // Each row must fail on its argument alone, which is why 12.hy3 exists. Six digits exceed the
    // limit of five, the blank before 12 is not trimmed away, and %2, a placeholder to
    // QString::arg, has to come back as given.
    const struct {
        const char* method;
        QVariantList arguments;
        const char* says; // the argument's name, then the argument as given
    } calls[] = {
        {"SetRoute", {"12a", ""}, "route: \"12a\""},
        {"SetRoute", {"123456", ""}, "route: \"123456\""},
        {"SetRoute", {" 12", ""}, "route: \" 12\""},
        {"SetRoute", {"%2", ""}, "route: \"%2\""},
        {"SetRoute", {"12", "1234"}, "section: \"1234\""},
        {"SetRoute", {"12", "-1"}, "section: \"-1\""},
        // A megabyte of input comes back as a short excerpt.
        {"SetRoute", {QString(1 << 20, u'7'), ""}, "route: \"7777777777777777777777777777777777777777…(1048576 characters)\" is"},
        {"SetBacklight", {3}, "mode: 3 "},
        {"SetBacklight", {-1}, "mode: -1 "},
        {"SetBoardKind", {"tft"}, "kind: \"tft\" is none of led and lcd"},
        {"SetBoardKind", {"LCD"}, "kind: \"LCD\""},
    };
    for (const auto& c : calls) {
        const QDBusMessage reply = call(c.method, c.arguments);
        EXPECT_EQ(errorOf(reply), remote::kInvalidArgument) << c.says;
        EXPECT_TRUE(reply.errorMessage().startsWith(QString::fromUtf8(c.says))) << reply.errorMessage().toStdString();
    }
    // The refusal comes before any effect: no lamp test ran, the keypad's route entry is still
    // empty and the backlight is unchanged.
    EXPECT_TRUE(lampWaits.empty());
    EXPECT_EQ(console->Label2(0)->text(), "");
    EXPECT_EQ(console->backlightMode(), 0);
}

TEST_F(RemoteTest, BoardKindAndTheLcdsFares)
{
    lcd::LcdWindow lcd;
    console->addBoard(lcd, lcd);
    remote->setLcd(&lcd);
    writeRoute("12.hy3", 40);
    // The rule lowers the second text of a fare by 1: 344 is paired with 343, while 無料 stays the
    // same in both.
    writeFile(dir, "12lcd.csv", "ic-rule,less,1\n");
    EXPECT_EQ(property("BoardKind").toString(), "led");
    ASSERT_EQ(errorOf(call("SetBoardKind", {"lcd"})), "");
    EXPECT_EQ(property("BoardKind").toString(), "lcd");
    EXPECT_EQ(board::LoadBoardKind(), board::BoardKind::Lcd);

    // A property with a structure of its own arrives as an undecoded QDBusArgument, so it takes
    // qdbus_cast to turn it into FareTexts.
    const auto fares = [] { return qdbus_cast<remote::FareTexts>(property("Fares").value<QDBusArgument>()); };
    EXPECT_TRUE(fares().isEmpty()); // no route yet
    ASSERT_EQ(errorOf(call("SetRoute", {"12", "2"})), "");
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(errorOf(call("StepForward")), "");
    // Stop 34: ticket numbers 2..34 in use, the first page 2..31; stop i's column k is 10 i + k.
    const remote::FareTexts page = fares();
    ASSERT_EQ(page.size(), 30);
    EXPECT_EQ(page[0], (remote::FareText{2, "無料", "無料"}));
    EXPECT_EQ(page[1], (remote::FareText{3, QString::number(16384 + 34), QString::number(16384 + 33)}));
    EXPECT_EQ(page[2], (remote::FareText{4, "344", "343"}));
    EXPECT_EQ(page[29].ticketNo, 31);
    lcd.TurnPage();
    // Tickets 2 to 34 are 33 in all; 30 filled the first page, so 32, 33 and 34 are left.
    EXPECT_EQ(fares().size(), 3);
    EXPECT_EQ(fares()[0].ticketNo, 32);
    ASSERT_EQ(errorOf(call("SetBoardKind", {"led"})), "");
    EXPECT_EQ(property("BoardKind").toString(), "led");
}

TEST_F(RemoteTest, RefusedRouteAnswersWithTheMessageAndShowsNoBox)
{
    writeRoute("12.hy3", 4);
    ASSERT_EQ(console->SetRoute("12", "2"), OpResult::Done);
    SignalRecorder recorder(caller());
    const QDBusMessage reply = call("SetRoute", {"13", ""});
    EXPECT_EQ(errorOf(reply), remote::kRouteRefused);
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("指定した系統のデータがありません..."));
    EXPECT_TRUE(sink.messages.empty());
    // The loaded route stays in use; no route change is told.
    EXPECT_EQ(property("RowCount").toInt(), 4);
    EXPECT_EQ(property("StopIndex").toInt(), 1);
    EXPECT_EQ(errorOf(call("StepForward")), "");
    waitForSignals(recorder, 1);
    ASSERT_EQ(recorder.seen.size(), 1u);
    // The step's signal serves as a marker: signals from one sender arrive in order, so a
    // RouteChanged sent by the refusal would stand before it as seen[0].
    EXPECT_EQ(recorder.seen[0].name, "StopChanged");
    // The console's own boxes show again after the call.
    EXPECT_EQ(console->SetRoute("13", ""), OpResult::Failed);
    // The same refusal without the bus gives its one message here, so the call over the bus held
    // boxes back for its own time only.
    EXPECT_EQ(sink.messages.size(), 1u);
}

// A box that waits, as a real one waits for its click, until the call it interrupts has its
// answer or three seconds pass.
class WaitingBox final : public ScopedMessageSink {
public:
    // Copies of a QDBusPendingCall share one state, so this copy finishes when the test's own
    // does.
    explicit WaitingBox(const QDBusPendingCall& call) : call_(call) {}

    bool show(const Message& m) override
    {
        texts.push_back(m.text);
        // The wait turns the event loop, so an answer already sent can still arrive. If the box
        // opened inside the call, the console could not answer before the box returned, and this
        // would time out as false.
        answeredWhileShown = QTest::qWaitFor([this] { return call_.isFinished(); }, 3000);
        return true;
    }

    std::vector<QString> texts;
    bool answeredWhileShown = false;

private:
    QDBusPendingCall call_;
};

TEST_F(RemoteTest, PanelPictureThatFailsIsToldAfterTheAnswer)
{
    Options().setState(u"Option3(1)", -1);
    Options().setState(u"Option3(2)", -1);
    Options().setText(u"txtSelectPanel(1)", writeFile(dir, "note.bmp", "not a picture"));
    // Sent without waiting, because the box needs the pending call. The console handles it only
    // once the event loop turns, so the box is in place in time.
    const QDBusPendingCall pending = send("SetBacklight", {1});
    WaitingBox box(pending);
    // The call succeeds though the picture cannot be loaded; the failure goes to the operator, not
    // to the caller.
    EXPECT_EQ(errorOf(answer(pending)), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.texts.empty(); }, 5000)) << "the operator is told";
    ASSERT_EQ(box.texts.size(), 1u);
    EXPECT_TRUE(box.texts[0].contains(QStringLiteral("481")));
    EXPECT_TRUE(box.answeredWhileShown) << "the caller waited for the box";
    EXPECT_EQ(console->backlightMode(), 1);
}

TEST_F(RemoteTest, CallsDuringTheLampTestAreBusyAtOnce)
{
    writeRoute("12.hy3", 4);
    std::vector<QDBusPendingCall> during;
    bool answeredDuringLamp = false;
    console->setLampWait([&](int) {
        // Sent from inside the lamp test that the SetRoute below starts, so the console has a
        // route setting in hand when they arrive.
        during = {send("StepForward"), send("SetRoute", {"12", ""}), send("SetLateNight", {true})};
        // As the console waits: the answers must come within the wait, not after it.
        UiWait(5000, [&] { return std::all_of(during.begin(), during.end(), [](const auto& p) { return p.isFinished(); }); });
        // Noted here and not after the call, when late answers could have come in as well.
        answeredDuringLamp = std::all_of(during.begin(), during.end(), [](const auto& p) { return p.isFinished(); });
    });
    const QDBusMessage reply = call("SetRoute", {"12", ""});
    EXPECT_EQ(errorOf(reply), "");
    ASSERT_TRUE(answeredDuringLamp);
    for (const QDBusPendingCall& p : during)
        EXPECT_EQ(errorOf(p.reply()), remote::kBusy);
    // The refused calls are dropped, not kept for later: a delayed StepForward would give index 1
    // and a delayed SetLateNight a checked box.
    EXPECT_EQ(property("StopIndex").toInt(), 0);
    EXPECT_FALSE(console->Check2()->isChecked());
}

TEST_F(RemoteTest, AnOpenDialogMakesEveryCallBusyBeforeUnavailable)
{
    QDialog dialog;
    std::vector<QString> errors;
    // The timer fires only when exec runs the dialog's event loop, so the calls meet an open
    // dialog; reject then lets exec return.
    QTimer::singleShot(0, &dialog, [&] {
        // Stepping is disabled too, before the first route: busy is the answer all the same.
        for (const char* method : {"StepForward", "TapeNext"})
            errors.push_back(errorOf(call(method)));
        errors.push_back(errorOf(call("SetBacklight", {1})));
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(errors, (std::vector<QString>(3, remote::kBusy)));
    EXPECT_EQ(console->backlightMode(), 0);
    // Closed, the console takes the call.
    EXPECT_EQ(errorOf(call("SetBacklight", {1})), "");
    EXPECT_EQ(console->backlightMode(), 1);
    EXPECT_TRUE(console->Option4(1)->isChecked());
}

TEST_F(RemoteTest, TapeButtonsSpeakAndMoveLinkedStops)
{
    if (!VoiceAvailable())
        GTEST_SKIP() << "no speech engine here";
    writeRoute("12.hy3", 4);
    // The rows differ in their second field as well as their text: the first, with 0, is spoken
    // without a step, and the second, with 1, moves the board on to the next stop.
    writeFile(dir, "12tp.csv", toCp932Lossy(QStringLiteral("発車します,0,0\r\n次は二,1,0\r\n")));
    ASSERT_EQ(errorOf(call("SetRoute", {"12", ""})), "");
    ASSERT_EQ(errorOf(call("TapeNext")), "");
    EXPECT_EQ(property("StopIndex").toInt(), 0); // the greeting leaves the board where it is
    ASSERT_EQ(errorOf(call("TapeNext")), "");
    EXPECT_EQ(property("StopIndex").toInt(), 1);
    ASSERT_EQ(errorOf(call("TapeBack")), "");
    // Two forward and one back leave the tape at position 1.
    EXPECT_EQ(TapePos(), 1);
    EXPECT_EQ(errorOf(call("TapeStop")), "");
}

} // namespace
} // namespace tarvelo::test
