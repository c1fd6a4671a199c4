// route_lcd_test.cpp: the LCD's data file opened and saved with the route, its rows following the stops, its edits undone, a broken file left alone.
#include "route_edit/route_codec.h"
#include "route_edit/route_files.h"
#include "route_edit/route_lcd.h"
#include "route_edit/route_model.h"
#include "route_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

using test::bytesOf;
using test::write;

// Route 5 of three stops in dir, with the given NNlcd.csv beside it.
QString routeWithLcd(const QTemporaryDir& dir, const QByteArray& lcd)
{
    // The fare file is written straight from the codec, without SaveRoute, so that the LCD file
    // holds exactly the bytes the caller gave.
    write(dir.filePath("5.hy3"), FareFileOfStops(test::Stops({"駅前", "本町", "車庫"})).bytes);
    write(dir.filePath("5lcd.csv"), lcd);
    return dir.filePath("5.hy3");
}

// The canonical text of the route's LCD data. Comparing it covers names, IC choice and IC rows at
// once, without touching a file.
QByteArray lcdText(const RouteData& data)
{
    return lcd::WriteLcdExtra(LcdExtraOf(data));
}

// An unchanged route must not have its LCD file rewritten in canonical form, even where that form
// would look different.
TEST(RouteLcdFile, OpenedAndSavedUnchangedKeepsItsBytes)
{
    struct Case {
        const char* name;
        QByteArray file;
        IcFares ic;
        // The English name expected at the second stop, empty where the file gives it none.
        QString english2;
    };
    // The first file would lose its comment, CR LF and CP932 name if it were rewritten. The last
    // one names stop 9 of a three-stop route: that line is no error and raises no note, and it
    // must still be there after saving.
    const Case cases[] = {
        {"rule, CR LF, comment, CP932", "# 5\r\nstop,1,Ekimae,\x89\x77\x91\x4F\r\nic-rule,floor10-less,10\r\nstop,2,Honmachi\r\n",
            IcFares::Floor10Less, "Honmachi"},
        {"canonical table", "stop,2,Hon-machi,,본정\nic,1,160\nic,2,160,150\nic,3,160,150,140\n", IcFares::Table, "Hon-machi"},
        {"a stop beyond the route", "stop,9,Depot\nic-rule,less,10\n", IcFares::Less, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = routeWithLcd(dir, c.file);
        const RouteOpen open = OpenRoute(path);
        ASSERT_TRUE(open.data) << c.name;
        EXPECT_TRUE(open.notes.isEmpty()) << c.name;
        EXPECT_EQ(open.data->ic.kind, c.ic) << c.name;
        EXPECT_EQ(open.data->stops[1].lcdNames.english, c.english2) << c.name;
        ASSERT_EQ(SaveRoute(*open.data, RouteLocation::of(path)), QString()) << c.name;
        EXPECT_EQ(bytesOf(dir.filePath("5lcd.csv")), c.file) << c.name;
    }
}

// Once an edit changes the LCD data, the file is written anew from the data instead of from its
// old bytes.
TEST(RouteLcdFile, AnEditWritesTheCanonicalFileAndItReadsBack)
{
    QTemporaryDir dir;
    const QString path = routeWithLcd(dir, "# 5\r\nstop,1,Ekimae,\x89\x77\x91\x4F\r\nic-rule,floor10-less,10\r\n");
    RouteModel model;
    model.reset(*OpenRoute(path).data);
    // The name was stored as CP932 bytes and has to be decoded properly, because the new file is
    // written in UTF-8.
    ASSERT_EQ(model.data().stops[0].lcdNames.chinese, QStringLiteral("駅前"));
    // Row 2 counts from 0, so the name appears on the line for stop 3.
    ASSERT_TRUE(model.setStopCell(2, kFirstLcdNameColumn, QStringLiteral("Shako")));
    ASSERT_EQ(SaveRoute(model.data(), RouteLocation::of(path)), QString());
    // The rule comes first, then the stops in order. The comment is gone, the line ends are LF,
    // and stop 2 has no line because it has no names.
    EXPECT_EQ(bytesOf(dir.filePath("5lcd.csv")), QByteArray("ic-rule,floor10-less,10\nstop,1,Ekimae,駅前\nstop,3,Shako\n"));
    const RouteOpen again = OpenRoute(path);
    ASSERT_TRUE(again.data);
    EXPECT_EQ(again.data->stops, model.data().stops);
}

// Follows a broken file through four steps: opening, saving without an edit, saving an edit
// without consent, and saving with consent.
TEST(RouteLcdFile, BrokenFileIsSaidOnceAndReplacedOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QByteArray broken = "stop,1,Ekimae\nic-rule,half,10\n";
    const QString path = routeWithLcd(dir, broken);
    RouteOpen open = OpenRoute(path);
    ASSERT_TRUE(open.data) << "the route opens without it";
    ASSERT_EQ(open.notes.size(), 1);
    EXPECT_TRUE(open.notes[0].startsWith(QStringLiteral("5lcd.csv の 2 行目: 「half」は IC 運賃の規則ではありません"))) << open.notes[0].toStdString();
    // A fault anywhere drops the whole file: not even the good first line is taken over.
    EXPECT_TRUE(open.data->stops[0].lcdNames.english.isEmpty());

    ASSERT_EQ(SaveRoute(*open.data, RouteLocation::of(path)), QString());
    EXPECT_EQ(bytesOf(dir.filePath("5lcd.csv")), broken) << "saved unchanged";
    open.data->stops[0].lcdNames.english = QStringLiteral("Eki");
    // By default an unreadable file is not replaced. The save still succeeds for the other files,
    // so the edit to the name is not on disk after it.
    LcdSaving keep;
    ASSERT_EQ(SaveRoute(*open.data, RouteLocation::of(path), false, &keep), QString());
    EXPECT_EQ(bytesOf(dir.filePath("5lcd.csv")), broken) << "edited, not confirmed";
    // Planning tells what a save would do without writing anything. Write together with a filled
    // unreadable text is the sign that consent is needed.
    const LcdFilePlan plan = PlanLcdFile(*open.data, dir.filePath("5lcd.csv"));
    EXPECT_EQ(plan.action, LcdFilePlan::Write);
    EXPECT_FALSE(plan.unreadable.isEmpty()) << "the window asks before replacing it";
    LcdSaving replace{.replaceUnreadable = true};
    ASSERT_EQ(SaveRoute(*open.data, RouteLocation::of(path), false, &replace), QString());
    // The new file holds just what is in memory. Nothing is rescued from the broken one, so Ekimae
    // is lost.
    EXPECT_EQ(bytesOf(dir.filePath("5lcd.csv")), QByteArray("stop,1,Eki\n"));
}

TEST(RouteLcdFile, NoDataLeftRemovesTheFileAndNoDataWritesNone)
{
    QTemporaryDir dir;
    const QString path = routeWithLcd(dir, "stop,2,Honmachi\n");
    RouteModel model;
    model.reset(*OpenRoute(path).data);
    // This was the only name and there are no IC fares, so clearing it leaves no LCD data at all.
    ASSERT_TRUE(model.setStopCell(1, kFirstLcdNameColumn, QString()));
    LcdSaving saving;
    ASSERT_EQ(SaveRoute(model.data(), RouteLocation::of(path), false, &saving), QString());
    // The caller learns through this flag that a file was deleted, not merely left unwritten.
    EXPECT_TRUE(saving.removed);
    EXPECT_FALSE(QFile::exists(dir.filePath("5lcd.csv")));

    // A second save finds nothing to delete and must not report a removal again.
    LcdSaving again;
    ASSERT_EQ(SaveRoute(model.data(), RouteLocation::of(path), false, &again), QString());
    EXPECT_FALSE(again.removed);
    EXPECT_FALSE(QFile::exists(dir.filePath("5lcd.csv"))) << "no LCD data, no file";
}

// Three stops issuing tickets 1..3, an English name at the first, and an IC table.
RouteData withTable()
{
    RouteData d;
    d.stops = test::Stops({"駅前", "本町", "車庫"});
    // Cash fares chosen for the conversion cases: 175 is no multiple of 10, -1 is a free ride, and
    // ticket 3 at the last stop stays at 0, no fare.
    d.stops[0].setFare(1, 170);
    d.stops[1].setFare(1, 175);
    d.stops[1].setFare(2, 170);
    d.stops[2].setFare(1, 230);
    d.stops[2].setFare(2, -1);
    d.stops[0].lcdNames.english = QStringLiteral("Ekimae");
    // The rows are 1, 2 and 3 long, matching the tickets issued up to each stop. They differ from
    // what either conversion from cash gives, so a conversion that did nothing would be noticed.
    d.stops[0].icFares = {160};
    d.stops[1].icFares = {160, 150};
    d.stops[2].icFares = {210, -1, 0};
    d.ic = {IcFares::Table, 0};
    return d;
}

// An edit of the route withTable() and the LCD file text it leaves.
struct LcdEdit {
    const char* name;
    void (*edit)(RouteModel&);
    // The canonical LCD text after the edit, worked out by hand.
    QByteArray after;
};

// The edit is one step, and undo and redo give back the text of before and after it.
void checkUndoRedo(const LcdEdit& c, RouteModel& model)
{
    const QByteArray before = lcdText(model.data());
    c.edit(model);
    // The count includes every step on the stack, so the model must come straight from reset().
    EXPECT_EQ(model.undoStack().count(), 1) << c.name;
    EXPECT_EQ(lcdText(model.data()), c.after) << c.name;
    model.undoStack().undo();
    EXPECT_EQ(lcdText(model.data()), before) << c.name;
    model.undoStack().redo();
    EXPECT_EQ(lcdText(model.data()), c.after) << c.name;
}

TEST(RouteLcdEdits, EachIsOneStepThatUndoesAndRedoes)
{
    // Fare columns are ticket numbers counted from 1. Writing ticket 3 into a row that holds only
    // 160 pads the gap with 0 and gives 160,0,90. In the pasted names the first cell is empty, so
    // Ekimae stays under it. Copying the first row down replaces whole rows, so the longer ones
    // shrink to a single fare.
    const LcdEdit cases[] = {
        {"English name", [](RouteModel& m) { m.setStopCell(1, kFirstLcdNameColumn, "Honmachi"); },
            "stop,1,Ekimae\nstop,2,Honmachi\nic,1,160\nic,2,160,150\nic,3,210,-1,0\n"},
        {"names pasted", [](RouteModel& m) { m.pasteStops(0, kFirstLcdNameColumn, "\t站前\t역전\n"); },
            "stop,1,Ekimae,站前,역전\nic,1,160\nic,2,160,150\nic,3,210,-1,0\n"},
        {"IC cell", [](RouteModel& m) { m.setFareCell(2, 3, "140", FareGrid::Ic); },
            "stop,1,Ekimae\nic,1,160\nic,2,160,150\nic,3,210,-1,140\n"},
        {"IC cell past the row", [](RouteModel& m) { m.setFareCell(0, 3, "90", FareGrid::Ic); },
            "stop,1,Ekimae\nic,1,160,0,90\nic,2,160,150\nic,3,210,-1,0\n"},
        {"IC paste", [](RouteModel& m) { m.pasteFares(1, 1, "150\t140\n", FareGrid::Ic); },
            "stop,1,Ekimae\nic,1,160\nic,2,150,140\nic,3,210,-1,0\n"},
        {"rule drops the table", [](RouteModel& m) { m.setIcChoice({IcFares::Less, 10}); }, "ic-rule,less,10\nstop,1,Ekimae\n"},
        {"no IC fares", [](RouteModel& m) { m.setIcChoice({}); }, "stop,1,Ekimae\n"},
        // 175 rounds down to 170 before the 10 off; free and no fare stay as they are.
        {"IC from cash", [](RouteModel& m) { m.fillIcFromCash({lcd::IcRuleKind::Floor10Less, 10}); },
            "stop,1,Ekimae\nic,1,160\nic,2,160,160\nic,3,220,-1,0\n"},
        {"IC free rides", [](RouteModel& m) { m.setFreeRides(1, 2, 1, 2, FareGrid::Ic); },
            "stop,1,Ekimae\nic,1,160\nic,2,-1,-1\nic,3,-1,-1,0\n"},
        {"IC row copied down", [](RouteModel& m) { m.copyRowDown(0, FareGrid::Ic); }, "stop,1,Ekimae\nic,1,160\nic,2,160\nic,3,160\n"},
    };
    for (const LcdEdit& c : cases) {
        RouteModel model;
        model.reset(withTable());
        // Cash and IC fares sit side by side in each stop. The fare file's bytes show whether an
        // IC edit has touched the cash side.
        const QByteArray cash = FareFileOfStops(model.data().stops).bytes;
        checkUndoRedo(c, model);
        EXPECT_EQ(FareFileOfStops(model.data().stops).bytes, cash) << c.name << ": the cash fares stay";
    }
}

TEST(RouteLcdEdits, FromCashWithoutATableSwitchesToOne)
{
    RouteModel model;
    RouteData d = withTable();
    // Neither a choice nor rows are left, so the table expected below can come from the cash fares
    // alone.
    d.ic = {};
    for (RouteStop& s : d.stops)
        s.icFares.clear();
    model.reset(d);
    model.fillIcFromCash({lcd::IcRuleKind::Less, 20});
    EXPECT_EQ(model.data().ic.kind, IcFares::Table);
    // This rule takes 20 off without rounding: 175 becomes 155 and 230 becomes 210, while -1 and 0
    // are passed through.
    EXPECT_EQ(lcdText(model.data()), "stop,1,Ekimae\nic,1,150\nic,2,155,150\nic,3,210,-1,0\n");
    // One undo has to take back both the switch to a table and its rows.
    model.undoStack().undo();
    EXPECT_EQ(model.data().ic.kind, IcFares::None);
    EXPECT_EQ(lcdText(model.data()), "stop,1,Ekimae\n");
}

TEST(RouteLcdEdits, RowsRenumberWithTheirStops)
{
    // An inserted stop has no IC row, so number 2 is missing and the old rows 2 and 3 become 3 and
    // 4. Removing the first stop takes its name and row with it. Moving it down swaps the first
    // two rows and carries Ekimae to stop 2.
    const LcdEdit cases[] = {
        {"insert", [](RouteModel& m) { m.insertStops(1, 1); }, "stop,1,Ekimae\nic,1,160\nic,3,160,150\nic,4,210,-1,0\n"},
        {"remove", [](RouteModel& m) { m.removeStops(0, 1); }, "ic,1,160,150\nic,2,210,-1,0\n"},
        {"move down", [](RouteModel& m) { m.moveStop(0, 1); }, "stop,2,Ekimae\nic,1,160,150\nic,2,160\nic,3,210,-1,0\n"},
    };
    for (const LcdEdit& c : cases) {
        RouteModel model;
        model.reset(withTable());
        checkUndoRedo(c, model);
    }
}

TEST(RouteLcdEdits, NamesWithACommaAreRefusedAtEntry)
{
    RouteModel model;
    model.reset(withTable());
    // The LCD file separates its fields with commas, so such a name is turned away on entry
    // instead of at the save.
    EXPECT_FALSE(model.setStopCell(1, kFirstLcdNameColumn, QStringLiteral("Honmachi, North")));
    // The place in the message is counted within the pasted text, hence row 1 and column 1,
    // although the paste starts at the second stop and the second name column.
    EXPECT_EQ(model.pasteStops(1, kFirstLcdNameColumn + 1, QStringLiteral("本町,北\n")),
        QStringLiteral("1行目 1列目の「本町,北」は貼り付けられません（NNlcd.csv の名前にカンマ（,）は使えません）"));
    EXPECT_EQ(model.undoStack().count(), 0);
    // Hyphens, blanks, digits and letters beyond ASCII are all allowed.
    EXPECT_FALSE(LcdNameFault(QStringLiteral("Hon-machi 1-chōme")));
}

} // namespace
} // namespace tarvelo
