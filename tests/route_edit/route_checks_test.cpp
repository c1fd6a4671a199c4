// route_checks_test.cpp: each check before saving, with the message that names the stop and column.
#include "route_edit/route_checks.h"
#include "route_fixture.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// Feeds a valid three-stop route through CheckRoute after one small change per case and compares
// the problem that comes back with the expected one. A case pairs a change with the route number
// to check it under. The valid route, with and without an IC table, has to pass clean first,
// because a case is judged on getting exactly one problem. A shorter test after it tries the edge
// values of the fare check and the route number check directly.
struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture. Cases about the route
    // number pass one that does nothing.
    void (*change)(RouteData&);
    QString route;
    RouteProblem problem;
};

// The announcements advance 0, 1 and 1 stops, so they start at stop 1 and end exactly on stop 3.
// One more advance would leave the route, which a case below relies on.
RouteData good()
{
    RouteData d;
    d.stops = test::Stops({"駅前", "本町", "車庫"});
    for (RouteStop& s : d.stops)
        s.setFare(1, 170);
    d.tape = {{{QStringLiteral("発車します"), 0, 2}, {}}, {{QStringLiteral("次は本町"), 1, 1}, {}}, {{QStringLiteral("次は車庫"), 1, 1}, {}}};
    return d;
}

// An IC row at each stop as long as the ticket numbers issued up to it.
void icTable(RouteData& d)
{
    // Stops issue tickets 1, 2 and 3, so the rows get 1, 2 and 3 fares. Dropping a single value
    // from a row already makes it too short.
    d.ic = {IcFares::Table, 0};
    for (size_t i = 0; i < d.stops.size(); ++i)
        d.stops[i].icFares.assign(i + 1, 160);
}

TEST(RouteChecks, EachProblemNamesItsPlace)
{
    // Rows and columns are counted from 0 in the fields but from 1 in the text: ticket 85 at
    // stops[1] is row 1 and 停留所2. A pair of -1 marks a problem that belongs to no single cell. The
    // two flags at the end are refusesSave and icGrid, the latter written only where it is true.
    const Case cases[] = {
        {"route with a leading zero", [](RouteData&) {}, "012",
            {RoutePage::Stops, -1, -1, "系統番号「012」はボードで呼び出せません（先頭に0のない5桁までの数字）", true}},
        {"route of six digits", [](RouteData&) {}, "123456",
            {RoutePage::Stops, -1, -1, "系統番号「123456」はボードで呼び出せません（先頭に0のない5桁までの数字）", true}},
        {"one stop", [](RouteData& d) { d.stops.resize(1); d.tape.clear(); }, "5",
            {RoutePage::Stops, -1, -1, "停留所が1か所です。路線には2か所以上が必要です", true}},
        {"302 stops", [](RouteData& d) { d.stops.resize(302); d.stops.back().name = "x"; for (auto& s : d.stops) s.name = "x"; }, "5",
            {RoutePage::Stops, -1, -1, "停留所が302か所です。路線は301か所までです", true}},
        {"ticket 85", [](RouteData& d) { d.stops[1].ticketNo = 85; }, "5",
            {RoutePage::Stops, 1, 1, "停留所2「本町」 整理券番号: 85は0～84の範囲外です", false}},
        {"ticket -1", [](RouteData& d) { d.stops[2].ticketNo = -1; }, "5",
            {RoutePage::Stops, 2, 1, "停留所3「車庫」 整理券番号: -1は0～84の範囲外です", false}},
        {"name that reads back as another", [](RouteData& d) { d.stops[0].name = "駅前〜"; }, "5",
            {RoutePage::Stops, 0, 0,
                "停留所1「駅前〜」 名前: the name \"駅前〜\" holds \"〜\" (U+301C), which Shift-JIS (CP932) cannot store", true}},
        {"fare wider than its cell", [](RouteData& d) { d.stops[2].setFare(1, 12345); }, "5",
            {RoutePage::Fares, 2, 1, "停留所3「車庫」 整理券1: 運賃12345は4桁の欄に収まりません。ボードは「2345」と表示します", false}},
        {"negative fare", [](RouteData& d) { d.stops[1].setFare(2, -20); }, "5",
            {RoutePage::Fares, 1, 2, "停留所2「本町」 整理券2: 運賃-20は負の数です（意味があるのは-1だけ）。ボードは「-20」と表示します", false}},
        {"announcement past the last stop", [](RouteData& d) { d.tape.push_back({{"回送", 1, 0}, {}}); }, "5",
            {RoutePage::Announcements, 3, 1, "放送4行目 連動: 停留所4に進みますが、路線の停留所は3か所です", false}},
        {"announcement without CP932", [](RouteData& d) { d.tape[0].entry.Text = "～〜"; }, "5",
            {RoutePage::Announcements, 0, 0, "放送1行目 文: Shift-JIS(CP932)で書くと「～～」と読み戻されます", true}},
        {"IC table without a row", [](RouteData& d) { icTable(d); d.stops[2].icFares.clear(); }, "5",
            {RoutePage::Fares, 2, 1, "停留所3「車庫」 IC運賃: 行がありません", false, true}},
        {"IC row shorter than the tickets in use", [](RouteData& d) { icTable(d); d.stops[2].icFares.pop_back(); }, "5",
            {RoutePage::Fares, 2, 3, "停留所3「車庫」 IC運賃: 整理券2までしかありません（整理券3まで使われています）", false, true}},
        {"IC table of no rows", [](RouteData& d) { d.ic = {IcFares::Table, 0}; }, "5",
            {RoutePage::Fares, -1, -1, "IC運賃表が空です。このままでは IC 運賃なしで保存されます", false}},
        {"Chinese name without English", [](RouteData& d) { d.stops[0].lcdNames.chinese = "站前"; }, "5",
            {RoutePage::Stops, 0, 152, "停留所1「駅前」 英語名: 中国語名・韓国語名には英語名（ローマ字）が要ります", true}},
        {"comma in a Korean name", [](RouteData& d) { d.stops[1].lcdNames = {"Honmachi", "", "본,정"}; }, "5",
            {RoutePage::Stops, 1, 154, "停留所2「本町」 韓国語名: NNlcd.csv の名前にカンマ（,）は使えません", true}},
    };
    // If the unchanged route had a problem of its own, the count of one below would say nothing
    // about the change.
    EXPECT_TRUE(CheckRoute(good(), "5").empty());
    RouteData withIc = good();
    icTable(withIc);
    EXPECT_TRUE(CheckRoute(withIc, "5").empty());
    for (const Case& c : cases) {
        RouteData d = good();
        c.change(d);
        const std::vector<RouteProblem> problems = CheckRoute(d, c.route);
        // A change must not set off a second problem. That is why the one-stop case also clears
        // the announcements, which would otherwise run past the end. The check is fatal because
        // front() needs an element.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        const RouteProblem& p = problems.front();
        EXPECT_EQ(p.page, c.problem.page) << c.name;
        EXPECT_EQ(p.row, c.problem.row) << c.name;
        EXPECT_EQ(p.column, c.problem.column) << c.name;
        EXPECT_EQ(p.text, c.problem.text) << c.name;
        EXPECT_EQ(p.refusesSave, c.problem.refusesSave) << c.name;
        EXPECT_EQ(p.icGrid, c.problem.icGrid) << c.name;
    }
}

TEST(RouteChecks, FreeRideMarkerAndFourDigitsPass)
{
    // -1 is accepted although -20 is a fault above, and 9999 is the largest fare that fills the
    // four-digit cell without losing a digit.
    for (std::int16_t fare : {std::int16_t(-1), std::int16_t(0), std::int16_t(9999)})
        EXPECT_FALSE(FareFault(fare)) << fare;
    // A lone 0 is a route number even though 012 is not; the rule is about a zero in front of
    // other digits.
    EXPECT_TRUE(IsRouteNumber("0"));
    EXPECT_TRUE(IsRouteNumber("99999"));
    EXPECT_FALSE(IsRouteNumber(""));
}

} // namespace
} // namespace tarvelo
