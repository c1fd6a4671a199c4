// route_model_test.cpp: the editor's changes to a route: the fill helpers against tables worked out by hand, paste, rows, and undo back to the same bytes.
#include "route_edit/route_codec.h"
#include "route_edit/route_model.h"
#include "route_edit/tab_rows.h"
#include "route_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

using test::Fares;
using test::Stops;
using Table = std::vector<std::vector<int>>;

// Five stops 0, 0.8, 2.0, 2.9 and 4.5 km from the first.
RouteData fiveStops()
{
    RouteData data;
    data.stops = Stops({"駅前", "本町", "市役所前", "病院前", "車庫"});
    const double km[] = {0, 0.8, 2.0, 2.9, 4.5};
    // The distances run from the first stop, so the length of a ride is the difference between two
    // of them.
    for (size_t i = 0; i < data.stops.size(); ++i)
        data.stops[i].distanceKm = km[i];
    return data;
}

// Covers what the fare file stores. Distances live in the sidecar, so a change to them does not
// show here.
QByteArray fareBytes(const RouteModel& model)
{
    return FareFileOfStops(model.data().stops).bytes;
}

TEST(RouteFill, GivesTheHandTablesAndUndoesWhole)
{
    struct Case {
        const char* name;
        // Returns an empty text on success, otherwise the reason for refusing.
        QString (*fill)(RouteModel&);
        // One row per stop and one column per ticket from 1. A 0 stands where the ticket is issued
        // further along the route than the stop.
        Table expected;
    };
    // Row 5 by distance, from ticket 2: 4.5 - 0.8 is 3.7 km, which is 1.7 over the base and so two
    // steps, 170 + 60 = 230. By zones, the same row crosses two boundaries from zone 1 and one
    // from zone 2, giving 290 and 220.
    const Case cases[] = {
        // 170 up to 2 km, then 30 for every kilometre begun: 2.0 km is still the base fare,
        // 2.1 km (0.8 to 2.9) one step, 4.5 km three.
        {"by distance", [](RouteModel& m) { return m.fillByDistance({170, 2.0, 30}); },
            {{170, 0, 0, 0, 0}, {170, 170, 0, 0, 0}, {170, 170, 170, 0, 0}, {200, 200, 170, 170, 0},
                {260, 230, 200, 170, 170}}},
        // Zones start at stops 3 and 5: {1,2}, {3,4}, {5}; fares for 0, 1 and 2 or more boundaries.
        {"by zones", [](RouteModel& m) { return m.fillByZones({{2, 4}, {150, 220, 290}}); },
            {{150, 0, 0, 0, 0}, {150, 150, 0, 0, 0}, {220, 220, 150, 0, 0}, {220, 220, 150, 150, 0},
                {290, 290, 220, 220, 150}}},
    };
    for (const Case& c : cases) {
        RouteModel model;
        model.reset(fiveStops());
        const QByteArray before = fareBytes(model);
        ASSERT_EQ(c.fill(model), QString()) << c.name;
        EXPECT_EQ(Fares(model.data().stops, 5), c.expected) << c.name;
        // A fill writes many cells but must be a single step, so that one undo brings the whole
        // table back.
        EXPECT_EQ(model.undoStack().count(), 1) << c.name;
        model.undoStack().undo();
        EXPECT_EQ(fareBytes(model), before) << c.name;
    }
}

TEST(RouteFill, RefusesWhatItCannotWorkOut)
{
    RouteModel model;
    RouteData data = fiveStops();
    // One missing distance is enough to refuse the fill, and the message names that stop.
    data.stops[3].distanceKm.reset();
    model.reset(data);
    EXPECT_EQ(model.fillByDistance({170, 2.0, 30}), QStringLiteral("停留所4「病院前」の距離がありません"));
    // A boundary is given here but no fare to charge, so there is nothing to fill in.
    EXPECT_EQ(model.fillByZones({{2}, {}}), QStringLiteral("区間運賃がありません"));
    // A refused fill leaves no step behind that the user could undo to no effect.
    EXPECT_EQ(model.undoStack().count(), 0);
}

TEST(RouteFill, TicketsThatNoStopIssuesKeepTheirFares)
{
    RouteModel model;
    RouteData data = fiveStops();
    data.stops[1].ticketNo = 0; // the second stop issues no ticket
    // 999 is a fare the fill would not produce itself, so any cell of ticket 2 that gets
    // overwritten shows up.
    for (RouteStop& s : data.stops)
        s.setFare(2, 999);
    model.reset(data);
    // With stop 2 on ticket 0, the tickets issued are 1, 3, 4 and 5. Column 2 therefore has no
    // boarding stop to measure from and is skipped.
    ASSERT_EQ(model.fillByDistance({170, 2.0, 30}), QString());
    for (const RouteStop& s : model.data().stops)
        EXPECT_EQ(s.fare(2), 999) << s.name.toStdString();
}

TEST(RouteFill, FreeRidesAndCopyDownEachUndoWhole)
{
    RouteModel model;
    model.reset(fiveStops());
    model.fillByDistance({170, 2.0, 30});
    const QByteArray filled = fareBytes(model);

    // The arguments are first and last row, then first and last ticket, with both ends included.
    // Ticket 2 at the first stop becomes -1 too, although it held no fare.
    model.setFreeRides(0, 1, 1, 2);
    EXPECT_EQ(Fares(model.data().stops, 3)[0], (std::vector<int>{-1, -1, 0}));
    EXPECT_EQ(Fares(model.data().stops, 3)[1], (std::vector<int>{-1, -1, 0}));
    EXPECT_EQ(Fares(model.data().stops, 3)[2], (std::vector<int>{170, 170, 170}));
    model.undoStack().undo();
    EXPECT_EQ(fareBytes(model), filled);

    // Rows 3 and 4 take over the fares of row 2 but go on issuing tickets 4 and 5. Copying the
    // ticket number as well would give three stops the same one.
    model.copyRowDown(2);
    for (size_t row = 3; row < 5; ++row) {
        EXPECT_EQ(model.data().stops[row].values, model.data().stops[2].values);
        EXPECT_EQ(model.data().stops[row].ticketNo, std::int16_t(row + 1)) << "the ticket numbers stay";
    }
    model.undoStack().undo();
    EXPECT_EQ(fareBytes(model), filled);
}

TEST(RouteRows, InsertRemoveMoveAndUndo)
{
    RouteModel model;
    model.reset(fiveStops());
    const QByteArray before = fareBytes(model);
    // Reads the model anew at each call, so it shows the order after the latest edit.
    const auto names = [&] {
        QStringList n;
        for (const RouteStop& s : model.data().stops)
            n << s.name;
        return n;
    };

    model.moveStop(0, 1);
    EXPECT_EQ(names(), QStringList({"本町", "駅前", "市役所前", "病院前", "車庫"}));
    // The second argument is how far to move: row 4 goes up two places and lands at row 2, pushing
    // two stops down.
    model.moveStop(4, -2);
    EXPECT_EQ(names(), QStringList({"本町", "駅前", "車庫", "市役所前", "病院前"}));
    model.moveStop(0, -1); // nothing above the first stop
    // Two unnamed stops go in ahead of row 1, so 駅前 moves from row 1 to row 3.
    model.insertStops(1, 2);
    EXPECT_EQ(names(), QStringList({"本町", "", "", "駅前", "車庫", "市役所前", "病院前"}));
    model.removeStops(0, 3);
    EXPECT_EQ(names(), QStringList({"駅前", "車庫", "市役所前", "病院前"}));
    // Two moves, the insertion and the removal make four. The move above the first stop is ignored
    // and adds no step.
    EXPECT_EQ(model.undoStack().count(), 4);
    EXPECT_TRUE(model.isModified());

    while (model.undoStack().canUndo())
        model.undoStack().undo();
    EXPECT_EQ(fareBytes(model), before);
    // Undoing back to the start also clears the modified state, so there is nothing left to save.
    EXPECT_FALSE(model.isModified());
}

TEST(RouteRows, CellEditsTakeOnlyValues)
{
    RouteModel model;
    model.reset(fiveStops());
    // Records the signal a view listens to, so the end of the test can check how much each edit
    // asks to be redrawn.
    QSignalSpy replaced(&model, &RouteModel::replaced);

    EXPECT_TRUE(model.setFareCell(2, 1, QStringLiteral("210")));
    EXPECT_EQ(model.data().stops[2].fare(1), 210);
    EXPECT_FALSE(model.setFareCell(2, 1, QStringLiteral("210"))) << "no step for no change";
    // Refused input returns false and leaves the 210 in place.
    EXPECT_FALSE(model.setFareCell(2, 1, QStringLiteral("40000")));
    EXPECT_FALSE(model.setFareCell(2, 1, QStringLiteral("二百")));
    EXPECT_TRUE(model.setFareCell(0, 0, QString())) << "column 0 is the distance";
    // An empty cell removes the distance instead of setting it to 0.
    EXPECT_FALSE(model.data().stops[0].distanceKm);
    EXPECT_FALSE(model.setFareCell(1, 0, QStringLiteral("1km")));
    EXPECT_TRUE(model.setStopCell(0, 1, QStringLiteral("7")));
    EXPECT_FALSE(model.setStopCell(0, 1, QStringLiteral("7.5")));
    // Grid column 2 maps to values[84], so column 67 is the last one, values[149]. Column 68 would
    // fall outside the 150 data columns.
    EXPECT_TRUE(model.setStopCell(1, 2, QStringLiteral("3"))) << "column 2 is data column 85";
    EXPECT_EQ(model.data().stops[1].values[84], 3);
    EXPECT_FALSE(model.setStopCell(1, 68, QStringLiteral("3"))) << "no data column 151";
    // The fare, the cleared distance, the ticket number and the data column are the four accepted
    // edits; the refused and unchanged ones add nothing.
    EXPECT_EQ(model.undoStack().count(), 4);
    // One row changed in place for each edit, so that a view redraws that row alone.
    ASSERT_EQ(replaced.size(), 4);
    // The last three values say that at row 2 one row was replaced by one row, so the number of
    // rows is unchanged.
    EXPECT_EQ(replaced[0], (QVariantList{QVariant::fromValue(RouteList::Stops), 2, 1, 1}));
}

TEST(RoutePaste, SpreadsheetRows)
{
    struct Case {
        const char* name;
        QString text;
        std::vector<QStringList> rows;
    };
    // A line end closes a row without opening another, so the text may end with or without one.
    // Quotes have a meaning only at the start of a cell, where they protect tabs and line ends and
    // a doubled quote stands for one. Inside a cell a quote is an ordinary character.
    const Case cases[] = {
        {"plain", "a\tb\n1\t2\n", {{"a", "b"}, {"1", "2"}}},
        {"crlf and no last line end", "a\tb\r\n1\t2", {{"a", "b"}, {"1", "2"}}},
        {"empty cells", "\t\n", {{"", ""}}},
        {"quoted tab, line end, quote", "\"x\ty\"\t\"2\n3\"\t\"say \"\"hi\"\"\"\n", {{"x\ty", "2\n3", "say \"hi\""}}},
        {"quote inside a cell", "a\"b\n", {{"a\"b"}}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabRows(c.text), c.rows) << c.name;
}

TEST(RoutePaste, OverTheFaresAndPastTheLastStop)
{
    RouteModel model;
    model.reset(fiveStops());
    // Column 0 is the distance and column t is ticket t. The first line sets 3.1 km and tickets 2
    // and 3, skipping ticket 1. The second leaves the distance alone and sets tickets 1 and 2.
    ASSERT_EQ(model.pasteFares(3, 0, QStringLiteral("3.1\t\t200\t210\n\t220\t230\n")), QString());
    EXPECT_EQ(Fares(model.data().stops, 3)[3], (std::vector<int>{0, 200, 210}));
    EXPECT_EQ(Fares(model.data().stops, 3)[4], (std::vector<int>{220, 230, 0}));
    EXPECT_EQ(model.data().stops[3].distanceKm, 3.1);
    EXPECT_EQ(model.data().stops[4].distanceKm, 4.5) << "an empty cell leaves the value under it";
    EXPECT_EQ(model.undoStack().count(), 1);

    // The paste starts at the last stop and has two rows, so a sixth stop is added for the second.
    // The columns are name, ticket number and data column 85.
    ASSERT_EQ(model.pasteStops(4, 0, QStringLiteral("車庫前\t5\t1\n終点\t6\t3\n")), QString());
    ASSERT_EQ(model.data().stops.size(), 6u);
    EXPECT_EQ(model.data().stops[4].name, QStringLiteral("車庫前"));
    EXPECT_EQ(model.data().stops[4].distanceKm, 4.5) << "what the paste leaves out stays";
    EXPECT_EQ(model.data().stops[5].name, QStringLiteral("終点"));
    EXPECT_EQ(model.data().stops[5].ticketNo, 6);
    EXPECT_EQ(model.data().stops[5].values[84], 3);

    // The 100 in front is valid but must not be stored either: the whole text is checked before
    // anything changes.
    EXPECT_EQ(model.pasteFares(0, 1, QStringLiteral("100\tabc\n")), QStringLiteral("1行目 2列目の「abc」は貼り付けられません"));
    // The first value fits into ticket 84, the last one. The second would need a ticket 85, so the
    // place given is column 2 of the pasted text.
    EXPECT_EQ(model.pasteFares(0, 84, QStringLiteral("100\t100\n")), QStringLiteral("1行目 2列目の「100」は貼り付けられません"))
        << "no ticket number 85";
    EXPECT_EQ(model.undoStack().count(), 2) << "a refused paste changes nothing";
}

TEST(RouteReadings, EntriesSkipCommentsAndUndo)
{
    RouteModel model;
    RouteData data;
    // Each line has its text and its raw bytes with the line end. A comment and an empty line
    // stand between the entries to set list positions and entry numbers apart.
    data.readings = {{"# comment", "# comment\n"}, {"平野,ひらの", "平野,ひらの\n"}, {"", "\n"}, {"長尾,ながお", "長尾,ながお\n"}};
    model.reset(data);
    ASSERT_EQ(model.readingCount(), 2);
    // Entry 1 is the fourth line of the file, since the comment and the empty line are not
    // counted.
    EXPECT_EQ(model.readingEntry(1).surface(), QStringLiteral("長尾"));

    model.setReading(1, QStringLiteral("長尾"), QStringLiteral("おさお"));
    model.addReading(QStringLiteral("上郷"), QStringLiteral("かみさと"));
    // Removing entry 0 takes out 平野, so 長尾 moves up to entry 0 and the added 上郷 becomes entry 1.
    model.removeReading(0);
    ASSERT_EQ(model.readingCount(), 2);
    EXPECT_EQ(model.readingEntry(0).text, QStringLiteral("長尾,おさお"));
    EXPECT_EQ(model.readingEntry(1).reading(), QStringLiteral("かみさと"));
    EXPECT_EQ(model.data().readings.front().text, QStringLiteral("# comment"));

    while (model.undoStack().canUndo())
        model.undoStack().undo();
    // Undo must put 平野 back between the comment and the empty line, not just anywhere in the list.
    EXPECT_EQ(model.data().readings, data.readings);
}

} // namespace
} // namespace tarvelo
