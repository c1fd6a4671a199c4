// samples_test.cpp: the sample routes as built load with their stop counts, and their announcements follow the stops.
#include "common/cp932.h"
#include "common/recording_sink.h"
#include "fare/data_io.h"

#include <QFile>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

struct Sample {
    int route;
    int stops;
    int lastSection; // the furthest start section the route allows
};

class SampleRoute : public ::testing::TestWithParam<Sample> {
protected:
    QString path(const QString& suffix) const
    {
        return QStringLiteral(TARVELO_SAMPLES_DIR "/%1%2").arg(GetParam().route).arg(suffix);
    }
};

TEST_P(SampleRoute, LoadsWithEveryStop)
{
    const Sample& s = GetParam();
    RecordingSink sink;
    DataIo io;

    ASSERT_TRUE(io.LoadFareFile(path(".hy3"), s.lastSection));
    EXPECT_EQ(io.RowCount, s.stops);
    EXPECT_EQ(io.StopIndex, s.lastSection - 1);
    for (int row = 1; row <= s.stops; ++row)
        EXPECT_FALSE(io.fareTable()[row].Name.isEmpty()) << "row " << row;
    EXPECT_TRUE(io.fareTable()[s.stops + 1].Name.isEmpty());
    EXPECT_FALSE(io.LoadFareFile(path(".hy3"), s.lastSection + 1));
    EXPECT_EQ(sink.messages.size(), 1u);
}

// Line k is spoken for stop k: from the second line on it names its stop and moves the board there.
TEST_P(SampleRoute, AnnouncementsFollowTheStops)
{
    const Sample& s = GetParam();
    RecordingSink sink;
    DataIo io;
    ASSERT_TRUE(io.LoadFareFile(path(".hy3"), 1));
    QFile file(path("tp.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');

    ASSERT_EQ(lines.size(), s.stops + 1); // the last line end leaves an empty piece
    EXPECT_TRUE(lines.last().isEmpty());
    for (int k = 1; k <= s.stops; ++k) {
        const QByteArray& line = lines[k - 1];
        ASSERT_TRUE(line.endsWith('\r')) << "line " << k;
        const QStringList fields = fromCp932(line.chopped(1)).split(u',');
        ASSERT_EQ(fields.size(), 3) << "line " << k;
        const int link = fields[1].toInt();
        const int flag = fields[2].toInt();
        EXPECT_EQ(link, k == 1 ? 0 : 1) << "line " << k;
        EXPECT_TRUE(flag >= 1 && flag <= 3) << "line " << k;
        if (k > 1) {
            EXPECT_TRUE(fields[0].contains(io.fareTable()[k].Name)) << "line " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, SampleRoute,
    ::testing::Values(Sample{1, 12, 11}, Sample{25, 96, 95}, Sample{301, 301, 300}),
    [](const auto& info) { return "route" + std::to_string(info.param.route); });

} // namespace
} // namespace tarvelo
