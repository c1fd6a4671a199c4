// stop_advance_test.cpp: stepping the current stop, silent at both ends, and the sound chosen by a data column.
#include "fare/stop_advance.h"

#include "common/recording_sink.h"
#include "fare_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(StopAdvance, StepsWithinTheRouteAndStopsAtBothEnds)
{
    // Ten stops set at section 3: back twice reaches the first stop, forward reaches the tenth.
    RecordingSink sink; // a refused file must not wait for a real box
    QTemporaryDir dir;
    DataIo io;
    ASSERT_TRUE(io.LoadFareFile(test::writeFile(dir, "10.hy3", test::fareFile(10)), 3));
    ASSERT_EQ(io.StopIndex, 2);
    EXPECT_TRUE(StepStopIndex(io, 0));
    EXPECT_TRUE(StepStopIndex(io, 0));
    EXPECT_EQ(io.StopIndex, 0);
    EXPECT_FALSE(StepStopIndex(io, 0));
    EXPECT_EQ(io.StopIndex, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(StepStopIndex(io, 1)) << i;
    EXPECT_EQ(io.StopIndex, 9); // row 10, the last
    EXPECT_FALSE(StepStopIndex(io, 1));
    EXPECT_EQ(io.StopIndex, 9);
}

TEST(StopAdvance, SoundComesFromTheColumnOfTheRowReached)
{
    RecordingSink sink; // a refused file must not wait for a real box
    QTemporaryDir dir;
    DataIo io;
    // Column 100 of stop i holds i - 1: stops 2..4 carry 1..3, stops 1 and 5 carry 0 and 4.
    QByteArray file;
    test::appendLe16(file, 5);
    for (int i = 1; i <= 5; ++i)
        file.append(test::fareRecord("S", i, [i](int k) { return k == 100 ? i - 1 : 7; }));
    ASSERT_TRUE(io.LoadFareFile(test::writeFile(dir, "5.hy3", file), 1));
    const FareTable& t = io.fareTable();

    const struct {
        int row;
        int sound;
    } byColumn[] = {{1, -1}, {2, 8}, {3, 9}, {4, 10}, {5, -1}};
    for (const auto& c : byColumn)
        EXPECT_EQ(StepSoundIndex(false, 100, t[c.row]), c.sound) << "row " << c.row;
    // Another column of the same rows holds 7 everywhere: no sound at all.
    EXPECT_EQ(StepSoundIndex(false, 99, t[3]), -1);
    // One sound always, whatever the data.
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(StepSoundIndex(true, 100, t[row]), 7) << row;
}

} // namespace
} // namespace tarvelo
