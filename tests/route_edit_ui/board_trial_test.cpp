// board_trial_test.cpp: "ボードで確認" on a console published on the test's own session bus: the route set, the stop shown, the console's refusal passed on.
#include "../remote/remote_fixture.h"
#include "route_edit/route_files.h"
#include "route_edit_ui/board_trial.h"

#include <QSignalSpy>

namespace tarvelo::test {
namespace {

class BoardTrialTest : public RemoteTest {
protected:
    // Route 77 of five stops, saved by the editor into the console's route folder.
    void saveRoute()
    {
        RouteData data;
        for (int i = 0; i < 5; ++i) {
            RouteStop& s = data.stops.emplace_back();
            s.name = QStringLiteral("停%1").arg(i + 1);
            s.ticketNo = std::int16_t(i + 1);
            for (int t = 1; t <= i + 1; ++t)
                s.setFare(t, std::int16_t(100 + 10 * (i + 1 - t)));
        }
        ASSERT_EQ(SaveRoute(data, {dir.path(), QStringLiteral("77")}), QString());
    }

    QString tryRoute(const QString& route, int stop)
    {
        BoardTrial trial(caller());
        EXPECT_TRUE(trial.simulatorRunning());
        QSignalSpy finished(&trial, &BoardTrial::finished);
        trial.setRoute(route, stop);
        EXPECT_TRUE(finished.wait(10000)) << "no answer";
        return finished.value(0).value(0).toString();
    }
};

TEST_F(BoardTrialTest, ShowsTheSelectedStop)
{
    saveRoute();
    for (int stop : {0, 2, 4}) {
        EXPECT_EQ(tryRoute(QStringLiteral("77"), stop), QString()) << stop;
        EXPECT_EQ(property(QStringLiteral("Route")).toString(), QStringLiteral("77"));
        EXPECT_EQ(property(QStringLiteral("StopIndex")).toInt(), stop);
    }
    // Every cell shows the last stop's fares, the board having come from the first stop.
    EXPECT_EQ(cells().mid(0, 6), QStringList({"140", "130", "120", "110", "100", ""}));
}

TEST_F(BoardTrialTest, PassesOnTheConsolesRefusal)
{
    EXPECT_EQ(tryRoute(QStringLiteral("78"), 0), QStringLiteral("指定した系統のデータがありません..."));
}

TEST(BoardTrialAlone, SeesNoSimulator)
{
    EXPECT_FALSE(BoardTrial(QDBusConnection::sessionBus()).simulatorRunning());
}

} // namespace
} // namespace tarvelo::test
